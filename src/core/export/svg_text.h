#pragma once
// The texts of an SVG file that every writer of one needs: colours and escaped characters.

#include <string>

#include "core/box/canvas.h"

namespace tessavir {

// "#RRGGBB".
std::string svgColour(Rgb c);

// The text with the characters that XML reserves written as entities.
std::string svgEscaped(const std::string& text);

}  // namespace tessavir
