#pragma once
// The metrics of canvas text that the drawings lay out by: a size in points is shown at 96 dpi,
// and a Latin character (digits, letters, signs) is half as wide as a Chinese one, as in the
// CJK screen fonts the positions were measured with. The desktop program paints with a font of
// exactly these metrics, so that a label placed by them ends where the drawing expects.

#include <string_view>

namespace tessavir {

// The height of a line of text, and the width of a Chinese character, in pixels.
int canvasFontPixels(int points);

// The width of a UTF-8 text in pixels: half the font's pixels for each ASCII character, the
// whole for every other one.
double canvasTextWidth(std::string_view text, int points);

}  // namespace tessavir
