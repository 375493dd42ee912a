#include "core/box/dieline.h"

namespace tessavir {

Dieline buildTuckEndDieline(BoxStyle, const PixelSizes&) { return {}; }
void drawTuckEndMarks(Canvas&, const DrawState&, BoxStyle) {}

}  // namespace tessavir
