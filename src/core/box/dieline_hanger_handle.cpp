#include "core/box/dieline.h"

namespace tessavir {

Dieline buildHangerHandleDieline(BoxStyle, const PixelSizes&) { return {}; }
void drawHangerHandleMarks(Canvas&, const DrawState&, BoxStyle) {}

}  // namespace tessavir
