#include "core/imposition/method2.h"

#include "core/imposition/method_rows.h"

namespace tessavir {
namespace {

// The second piece on top, the first below it, both upright.
BlockLayout stackedPieces(const LayoutRequest& r) {
    const BoxDimensions& d = r.dims;
    const double length = d.glue + d.length + d.width;
    const double h2 = pieceHeight(r.style, d, CopyPiece::PieceTwo);
    const double h1 = pieceHeight(r.style, d, CopyPiece::PieceOne);
    // The two halves of a carton or a bag are alike: both are drawn as the first.
    const CopyPiece top = plateToPiece(r.style, Plate::Two);
    BlockLayout out;
    out.laidOut = true;
    out.extentAcross = toExtent(length);
    out.extentDown = toExtent(h2 + r.params.vGap + h1);
    out.lattices.push_back(singleCopy(0, 0, length, h2, top, CopyTurn::Upright));
    out.lattices.push_back(
        singleCopy(0, h2 + r.params.vGap, length, h1, CopyPiece::PieceOne, CopyTurn::Upright));
    return out;
}

}  // namespace

BlockLayout method2Layout(const LayoutRequest& r) {
    if (r.twoPiece && allowsTwoPiece(r.style)) return stackedPieces(r);
    if (!methodLaysOutRows(r.style, 2)) return {};
    return stackRows(rowsOfMethod(r.style, r.dims, 2), r.params,
                     standardExtentAcross(r.dims, r.params), r.placeCopies);
}

}  // namespace tessavir
