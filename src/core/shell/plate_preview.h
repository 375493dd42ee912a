#pragma once
// The composite canvas 画板3 on the main window. Nothing in the program reads it back; the main
// window keeps it with its working fields, out of view, and the button 两版预览 (beside 两片接,
// shown with the plate radios) opens a small window that shows it.

#include <string>

#include "core/form/control_name.h"
#include "core/form/window_model.h"
#include "core/imposition/plate_composite.h"

namespace tessavir {

namespace plate_preview_ctl {
TESSAVIR_CONTROL(画板3);
}  // namespace plate_preview_ctl

class MainWindow;

// Copies the sheet canvas, which shows `plate`, into 画板3.
void copyPlateIntoComposite(MainWindow& w, Plate plate);

// The window 两版预览: a copy of 画板3 as it stands, closed by its title bar.
class PlatePreviewWindow : public WindowModel {
  public:
    PlatePreviewWindow(Platform& platform, const Canvas& composite);
    Canvas* canvas(const std::string& name) override;

    Canvas picture;
};

// The click of 两版预览.
void openPlatePreview(MainWindow& w);

}  // namespace tessavir
