#include "core/imposition/method3.h"

#include "core/box/style_descriptor.h"
#include "core/common/numbers.h"
#include "core/imposition/method_rows.h"

namespace tessavir {
namespace {

// Both pieces on one sheet, placed as the style interlocks them.
BlockLayout interlockedPieces(const LayoutRequest& r) {
    const auto interlock = describeStyle(r.style).copy.interlockedPieces;
    if (!interlock) return {};
    const PiecePair pair = interlock(r.dims, r.params.hGap, r.params.vGap);
    BlockLayout out;
    out.laidOut = true;
    out.rowByRow = true;
    out.extentAcross = toExtent(pair.extentAcross);
    out.extentDown = toExtent(pair.extentDown);
    for (const PlacedPiece& p : {pair.first, pair.second})
        out.lattices.push_back(singleCopy(p.x, p.y, p.width, p.height, p.piece, p.turn));
    return out;
}

}  // namespace

BlockLayout method3Layout(const LayoutRequest& r) {
    if (r.twoPiece && allowsTwoPiece(r.style)) return interlockedPieces(r);
    if (!methodLaysOutRows(r.style, 3)) return {};
    const BoxDimensions& d = r.dims;
    const double L = d.length, W = d.width, G = d.glue;
    const ImpositionParams& p = r.params;
    RowPlan plan = rowsOfMethod(r.style, d, 3);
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
