#pragma once
// Layout method 3: rows nested as deeply as method 1 but turned by a half turn, the upright rows
// moved right by W − G so that their panels line up with the turned rows; with the two-piece
// joint, both pieces of one box side by side, the second turned to interlock with the first.

#include "core/imposition/copy_layout.h"
#include "core/imposition/method1.h"

namespace tessavir {

// Not laid out for a style that does not offer the method.
BlockLayout method3Layout(const LayoutRequest& request);

}  // namespace tessavir
