#pragma once
// A drawing area as the user sees it on the screen, as SVG: the area's display list, and a canvas
// shown inside it at that canvas's own place, clipped to its size. One user unit is one pixel,
// and the shapes cover the pixels that the screen's painter covers.

#include <string>

#include "core/box/canvas.h"

namespace tessavir {

std::string canvasSvg(const Canvas& area, int width, int height, const Canvas& inner);

}  // namespace tessavir
