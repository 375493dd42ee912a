#include "core/imposition/method4.h"

#include "core/imposition/method_rows.h"

namespace tessavir {

BlockLayout method4Layout(const LayoutRequest& r) {
    if (r.twoPiece && allowsTwoPiece(r.style)) return {};
    const BoxDimensions& d = r.dims;
    const double L = d.length, W = d.width, H = d.height, T = d.tuck, G = d.glue, B = d.bottom;
    RowPlan plan;
    plan.copyLength = G + 2 * L + 2 * W;
    switch (r.style) {
        case BoxStyle::StraightTuck:
            plan.copyHeight = H + 2 * (W + T);
            break;
        case BoxStyle::TuckTopLockBottom:
            plan.copyHeight = B + H + W + T;
            break;
        default:
            return {};
    }
    return stackRows(plan, r.params, standardExtentAcross(d, r.params));
}

}  // namespace tessavir
