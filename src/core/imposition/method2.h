#pragma once
// Layout method 2: plain rows (styles 0, 3, 5) or a nest by the tuck lid less the inner flap with
// half-turned rows (styles 1, 2); with the two-piece joint, both pieces of one box stacked in one
// column on the same sheet.

#include "core/imposition/copy_layout.h"
#include "core/imposition/method1.h"

namespace tessavir {

// Not laid out for a style that does not offer the method.
BlockLayout method2Layout(const LayoutRequest& request);

}  // namespace tessavir
