#pragma once
// The texts of an SVG file that every writer of one needs: colours and escaped characters.

#include <string>

#include "core/box/canvas.h"

namespace tessavir {

// "#RRGGBB".
std::string svgColour(Rgb c);

// The text with the characters that XML reserves written as entities, and without the
// characters that XML 1.0 does not allow at all (control characters other than tab and line
// breaks, U+FFFE and U+FFFF): a name pasted with an escape character in it must not make the
// file unreadable. Bytes that are not UTF-8 become U+FFFD.
std::string svgEscaped(const std::string& text);

}  // namespace tessavir
