#include "core/shell/plate_preview.h"

#include <algorithm>

#include "core/form/control_builders.h"
#include "core/shell/main_window.h"

namespace tessavir {
namespace {

// The preview window's margin around the picture, and the bounds of its size.
constexpr int kPreviewMargin = 10;
constexpr int kPreviewMinWidth = 200, kPreviewMinHeight = 100;
constexpr int kPreviewMaxWidth = 1200, kPreviewMaxHeight = 900;

}  // namespace

void copyPlateIntoComposite(MainWindow& w, Plate plate) {
    const Canvas& sheet = w.sheetCanvas;
    const CompositeSpot spot =
        compositeSpot(plate, w.plateCanvas.height, sheet.width, sheet.height);
    appendCanvas(w.plateCanvas, sheet, spot.x, spot.y);
}

PlatePreviewWindow::PlatePreviewWindow(Platform& platform, const Canvas& composite)
    : WindowModel(platform) {
    form.name = "PlatePreviewWindow";
    form.title = "两版预览";
    // Nothing to confirm: Enter and Escape close it, as its title bar does.
    keys = {.enterCloses = true, .escapeCloses = true};
    picture = composite;
    picture.visible = true;
    const int width = std::max(composite.width, 0), height = std::max(composite.height, 0);
    picture.setGeometry(kPreviewMargin, kPreviewMargin, width, height);
    form.width = std::clamp(width + 2 * kPreviewMargin, kPreviewMinWidth, kPreviewMaxWidth);
    form.height = std::clamp(height + 2 * kPreviewMargin, kPreviewMinHeight, kPreviewMaxHeight);
    form.add(makeControl(plate_preview_ctl::画板3, ControlKind::Canvas, "",
                         {kPreviewMargin, kPreviewMargin, width, height}));
}

Canvas* PlatePreviewWindow::canvas(const std::string& name) {
    return name == plate_preview_ctl::画板3.text ? &picture : nullptr;
}

void openPlatePreview(MainWindow& w) {
    PlatePreviewWindow preview(w.platform(), w.plateCanvas);
    w.platform().runModal(preview);
}

}  // namespace tessavir
