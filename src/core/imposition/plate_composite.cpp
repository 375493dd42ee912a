#include "core/imposition/plate_composite.h"

#include <algorithm>

#include "core/shell/control_builders.h"
#include "core/shell/main_window.h"

namespace tessavir {
namespace {

// The preview window's margin around the picture, and the bounds of its size.
constexpr int kPreviewMargin = 10;
constexpr int kPreviewMinWidth = 200, kPreviewMinHeight = 100;
constexpr int kPreviewMaxWidth = 1200, kPreviewMaxHeight = 900;

int moved(int v, int by) {
    return toPixel(static_cast<double>(v) + by);
}

}  // namespace

void appendCanvas(Canvas& target, const Canvas& source, int dx, int dy) {
    for (CanvasOp op : source.ops()) {
        op.x1 = moved(op.x1, dx);
        op.y1 = moved(op.y1, dy);
        op.x2 = moved(op.x2, dx);
        op.y2 = moved(op.y2, dy);
        if (op.kind == OpKind::Arc) {
            op.startX = moved(op.startX, dx);
            op.startY = moved(op.startY, dy);
            op.endX = moved(op.endX, dx);
            op.endY = moved(op.endY, dy);
        }
        target.append(op);
    }
}

CompositeSpot compositeSpot(Plate plate, int compositeHeight, int plateWidth, int plateHeight) {
    if (plate != Plate::Two) return {};
    return {toPixel(static_cast<double>(plateWidth) + kPlateGap),
            toPixel(static_cast<double>(compositeHeight) - plateHeight)};
}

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
    picture = composite;
    picture.visible = true;
    const int width = std::max(composite.width, 0), height = std::max(composite.height, 0);
    picture.setGeometry(kPreviewMargin, kPreviewMargin, width, height);
    form.width = std::clamp(width + 2 * kPreviewMargin, kPreviewMinWidth, kPreviewMaxWidth);
    form.height = std::clamp(height + 2 * kPreviewMargin, kPreviewMinHeight, kPreviewMaxHeight);
    form.add(makeControl("画板3", ControlKind::Canvas, "",
                         {kPreviewMargin, kPreviewMargin, width, height}));
}

Canvas* PlatePreviewWindow::canvas(const std::string& name) {
    return name == "画板3" ? &picture : nullptr;
}

void openPlatePreview(MainWindow& w) {
    PlatePreviewWindow preview(w.platform(), w.plateCanvas);
    w.platform().runModal(preview);
}

}  // namespace tessavir
