#include "core/box/dieline.h"

namespace tessavir {

Dieline buildCartonFamilyDieline(BoxStyle, const PixelSizes&) { return {}; }
void drawCartonFamilyMarks(Canvas&, const DrawState&, BoxStyle) {}

}  // namespace tessavir
