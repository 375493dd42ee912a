#include "core/fitting/search_plan.h"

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
    SearchPlan plan;
    switch (style) {
        case BoxStyle::ReverseTuck:
        case BoxStyle::HangerBox:
            plan.firstPhase = {M::One, M::Two};
            break;
        case BoxStyle::StraightTuck:
        case BoxStyle::TuckTopLockBottom:
            if (sharedFlapsTried) plan.firstPhase.push_back(M::One);
            plan.firstPhase.insert(plan.firstPhase.end(), {M::Two, M::Three, M::Four});
            if (style == BoxStyle::TuckTopLockBottom) {
                plan.secondPhase = {M::Two};
                if (!byPress || exact) plan.secondPhase.push_back(M::Three);
            }
            break;
        case BoxStyle::HandleBox:
            plan.firstPhase = {M::One};
            plan.secondPhase = {M::Two, M::Three};
            break;
        case BoxStyle::HandleLockBox:
            plan.firstPhase = {M::One, M::Two};
            plan.secondPhase = {M::Two, M::Three};
            break;
        case BoxStyle::Carton:
        case BoxStyle::PaperBag:
            plan.firstPhase = {M::One};
            plan.secondPhase = {M::Two};
            break;
        case BoxStyle::TissueBox:
        case BoxStyle::FlatBySize:
        case BoxStyle::CardSingle:
        case BoxStyle::CardDouble:
        case BoxStyle::CardMounted:
            plan.firstPhase = {M::One};
            break;
    }
    plan.thirdPhase = !plan.secondPhase.empty();
    return plan;
}

}  // namespace tessavir
