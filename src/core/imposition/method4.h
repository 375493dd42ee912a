#pragma once
// Layout method 4: the plain grid of upright copies for the straight tuck and the lock bottom box.

#include "core/imposition/copy_layout.h"
#include "core/imposition/method1.h"

namespace tessavir {

// Not laid out for a style that does not offer the method (also with the two-piece joint on).
BlockLayout method4Layout(const LayoutRequest& request);

}  // namespace tessavir
