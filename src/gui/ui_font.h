#pragma once
// The fonts of the program. The window layouts were measured with a CJK font whose Latin
// letters and spaces are half as wide as a Chinese character; the monospaced WenQuanYi face
// keeps those proportions, so spaced captions such as "盒  型" line up as laid out.

#include <QFont>

namespace tessavir::gui {

// The font of every control: 9 points at 96 dpi.
QFont uiFont();

// The font of canvas text of `points` size (clamped to a sane range), measured at 96 dpi
// whatever the screen, so that texts keep their place on the drawings.
QFont canvasFont(int points);

}  // namespace tessavir::gui
