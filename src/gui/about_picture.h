#pragma once
// The about window's product picture: a tuck-end box laid flat, drawn like the program's own
// dielines, beside the product name.

#include "core/box/canvas.h"

namespace tessavir::gui {

// Drawn once; lives for the whole run.
const Canvas& aboutPicture();

}  // namespace tessavir::gui
