#include "core/fitting/imposition_frame.h"
namespace tessavir {
void imposedSizeOf(MainWindow&, BlockExtents, int, int) {}
float drawScaleFor(double, double) {
    return 0.6f;
}
void chooseDrawScale(MainWindow&, BlockExtents) {}
void drawImpositionFrame(MainWindow&, FrameOrientation) {}
void drawPressRanges(MainWindow&, FrameOrientation) {}
}  // namespace tessavir
