#include "core/imposition/method3.h"

#include "core/common/numbers.h"
#include "core/imposition/method_rows.h"

namespace tessavir {
namespace {

// Both pieces on one sheet. Lock bottom: the second piece quarter-turned to the right of the
// first, its inner flap reaching back toward it. Handle and handle-lock boxes: the second piece
// half-turned at the top right, the first below left with its top flaps between the turned
// piece's flaps.
BlockLayout interlockedPieces(const LayoutRequest& r) {
    const BoxDimensions& d = r.dims;
    const double L = d.length, W = d.width, H = d.height, T = d.tuck, I = d.inner, G = d.glue,
                 K = d.lock, B = d.bottom;
    const double hg = r.params.hGap, vg = r.params.vGap;
    const double length = G + L + W;
    const double h1 = pieceHeight(r.style, d, CopyPiece::PieceOne);
    const double h2 = pieceHeight(r.style, d, CopyPiece::PieceTwo);
    BlockLayout out;
    out.laidOut = true;
    out.rowByRow = true;
    switch (r.style) {
        case BoxStyle::TuckTopLockBottom:
            out.extentAcross = toExtent(length + hg + K + H + B);
            out.extentDown = toExtent(greaterOrEqual(T + H + B, L + G) ? B + H + W + T : length);
            out.lattices.push_back(
                singleCopy(0, 0, length, h1, CopyPiece::PieceOne, CopyTurn::Upright));
            out.lattices.push_back(singleCopy(length + hg + K - I, 0, h2, length,
                                              CopyPiece::PieceTwo, CopyTurn::QuarterTurned));
            return out;
        case BoxStyle::HandleBox:
        case BoxStyle::HandleLockBox: {
            // How far below the turned piece's top the first piece starts.
            const double firstTop =
                r.style == BoxStyle::HandleBox ? H + B + K - W / 2 + vg : H + B + I + vg;
            out.extentAcross = toExtent(2 * G + 2 * L + hg);
            out.extentDown =
                toExtent(r.style == BoxStyle::HandleBox ? 2 * (B + H) + vg + 2 * K - W / 2
                                                        : 2 * (B + H) + vg + W + T + I);
            out.lattices.push_back(
                singleCopy(0, firstTop, length, h1, CopyPiece::PieceOne, CopyTurn::Upright));
            out.lattices.push_back(singleCopy(G + L - W + hg, 0, length, h2, CopyPiece::PieceTwo,
                                              CopyTurn::HalfTurned));
            return out;
        }
        default:
            return {};
    }
}

}  // namespace

BlockLayout method3Layout(const LayoutRequest& r) {
    if (r.twoPiece && allowsTwoPiece(r.style)) return interlockedPieces(r);
    const BoxDimensions& d = r.dims;
    const double L = d.length, W = d.width, T = d.tuck, G = d.glue, K = d.lock;
    const ImpositionParams& p = r.params;
    RowPlan plan = plainRows(r.style, d);
    plan.nest = W + T - K;
    plan.turned = CopyTurn::HalfTurned;
    switch (r.style) {
        case BoxStyle::StraightTuck:
            plan.stacking = RowStacking::NestEvery;
            break;
        case BoxStyle::TuckTopLockBottom:
            plan.stacking = RowStacking::FacingPairs;
            break;
        default:
            return {};
    }
    // A single row has nothing to line up with.
    const bool shifted = !nearlyEqual(p.downCount, 1);
    if (shifted) plan.uprightShift = W - G;
    const double nx = p.acrossCount;
    const double across = ((L + W) * 2 + G) * nx + p.hGap * (nx - 1) + (shifted ? W - G : 0);
    // Method 3 draws row by row.
    BlockLayout out = stackRows(plan, p, across, r.placeCopies);
    out.rowByRow = true;
    return out;
}

}  // namespace tessavir
