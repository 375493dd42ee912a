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
    const BoxDimensions& d = r.dims;
    const double W = d.width, T = d.tuck, I = d.inner;
    RowPlan plan = plainRows(r.style, d);
    switch (r.style) {
        case BoxStyle::ReverseTuck:
        case BoxStyle::HangerBox:
        case BoxStyle::HandleLockBox:
            break;  // plain rows
        case BoxStyle::StraightTuck:
            plan.stacking = RowStacking::NestEvery;
            plan.nest = W + T - I;
            plan.turned = CopyTurn::HalfTurned;
            break;
        case BoxStyle::TuckTopLockBottom:
            plan.stacking = RowStacking::FacingPairs;
            plan.nest = W + T - I;
            plan.turned = CopyTurn::HalfTurned;
            break;
        default:
            return {};
    }
    return stackRows(plan, r.params, standardExtentAcross(d, r.params), r.placeCopies);
}

}  // namespace tessavir
