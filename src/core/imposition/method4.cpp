#include "core/imposition/method4.h"

#include "core/imposition/method_rows.h"

namespace tessavir {

BlockLayout method4Layout(const LayoutRequest& r) {
    if (r.twoPiece && allowsTwoPiece(r.style)) return {};
    if (r.style != BoxStyle::StraightTuck && r.style != BoxStyle::TuckTopLockBottom) return {};
    return stackRows(plainRows(r.style, r.dims), r.params, standardExtentAcross(r.dims, r.params),
                     r.placeCopies);
}

}  // namespace tessavir
