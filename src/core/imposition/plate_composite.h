#pragma once
// The composite canvas 画板3: both plates of a two-piece joint side by side, as method 1 leaves
// them. Nothing in the program reads it back; the main window keeps it with its working fields,
// out of view, and the button 两版预览 (beside 两片接, shown with the plate radios) opens a small
// window that shows it.

#include "core/box/canvas.h"
#include "core/imposition/method1.h"
#include "core/shell/window_model.h"

namespace tessavir {

class MainWindow;

// Pixels between the two plates in 画板3.
inline constexpr int kPlateGap = 10;

// Appends every operation of `source` to `target`, moved by (dx, dy) pixels.
void appendCanvas(Canvas& target, const Canvas& source, int dx, int dy);

// Where a plate's canvas of the given size goes in a composite of the given height: plate 1 at
// the top-left corner; plate 2 its own width plus 10 pixels to the right, with the bottoms aligned.
struct CompositeSpot {
    int x = 0, y = 0;
};
CompositeSpot compositeSpot(Plate plate, int compositeHeight, int plateWidth, int plateHeight);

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
