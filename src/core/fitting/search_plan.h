#pragma once
// Which layout methods the automatic search tries for a style, in which phase and order.

#include <vector>

#include "core/box/box_style.h"
#include "core/imposition/imposition_types.h"

namespace tessavir {

struct ReferenceData;

enum class SearchMode { ByPress, ByPaper };

struct SearchPlan {
    std::vector<LayoutMethod> firstPhase;   // whole copies
    std::vector<LayoutMethod> secondPhase;  // two pieces, when the first phase found nothing
    bool thirdPhase = false;  // two pieces on plate 1 of method 1, when nothing else fits
};

// The plan of `style`; the pricing settings decide whether the shared-flap stacking of method 1
// is tried for the tuck-end styles by press, and method 3 of the second phase of style 2.
SearchPlan searchPlanFor(BoxStyle style, SearchMode mode, const ReferenceData& data);

}  // namespace tessavir
