#include "core/fitting/search_plan.h"

#include "core/box/style_descriptor.h"
#include "core/store/reference_data.h"

namespace tessavir {

SearchPlan searchPlanFor(BoxStyle style, SearchMode mode, const ReferenceData& data) {
    using M = LayoutMethod;
    const bool byPress = mode == SearchMode::ByPress;
    const bool exact = data.pricingText == "精确";
    // Method 1 stacks the tuck-end boxes with shared flaps, which changes the box; by press it is
    // tried only in exact pricing, or in fast pricing where changing the structure is allowed.
    const bool sharedFlapsTried =
        !byPress || exact || (data.pricingText == "快速" && data.structureChange == "允许");
    const StyleDescriptor& s = describeStyle(style);
    // Method 3 of the second phase joins two pieces in a way only tried by paper or in exact
    // pricing.
    const bool secondConditionalTried = !byPress || exact;
    SearchPlan plan;
    for (int m : s.firstPhase.methods)
        if (m != s.firstPhase.conditional || sharedFlapsTried)
            plan.firstPhase.push_back(static_cast<M>(m));
    for (int m : s.secondPhase.methods)
        if (m != s.secondPhase.conditional || secondConditionalTried)
            plan.secondPhase.push_back(static_cast<M>(m));
    plan.thirdPhase = !plan.secondPhase.empty();
    return plan;
}

}  // namespace tessavir
