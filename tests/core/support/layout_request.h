#pragma once
// A layout request for a style at the form's box dimensions and the given counts.

#include "core/imposition/method1.h"
#include "form_dimensions.h"

namespace tessavir::testing {

inline LayoutRequest layoutRequest(BoxStyle style, double across, double down) {
    LayoutRequest r;
    r.style = style;
    r.dims = formDimensions();
    r.params.acrossCount = across;
    r.params.downCount = down;
    return r;
}

}  // namespace tessavir::testing
