#include "core/imposition/method4.h"

#include "core/imposition/method_rows.h"

namespace tessavir {

BlockLayout method4Layout(const LayoutRequest& r) {
    if (r.twoPiece && allowsTwoPiece(r.style)) return {};
    if (!methodLaysOutRows(r.style, 4)) return {};
    return stackRows(rowsOfMethod(r.style, r.dims, 4), r.params,
                     standardExtentAcross(r.dims, r.params), r.placeCopies);
}

}  // namespace tessavir
