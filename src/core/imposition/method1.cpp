#include "core/imposition/method1.h"

#include "core/box/style_descriptor.h"
#include "core/common/numbers.h"
#include "core/imposition/method_rows.h"

namespace tessavir {
namespace {

BlockLayout plateLayout(const LayoutRequest& r) {
    const BoxDimensions& d = r.dims;
    const CopyPiece piece = plateToPiece(r.style, r.plate);
    BlockLayout out;
    if (piece == CopyPiece::WholeCopy) return out;  // no plate selected: nothing to lay out
    const double length = d.glue + d.length + d.width;
    const double height = pieceHeight(r.style, d, piece);
    out.laidOut = true;
    out.extentAcross = toExtent(length);
    out.extentDown = toExtent(height);
    out.lattices.push_back(singleCopy(0, 0, length, height, piece, CopyTurn::Upright));
    return out;
}

}  // namespace

float standardExtentAcross(const BoxDimensions& d, const ImpositionParams& p) {
    const double nx = p.acrossCount;
    return toExtent(((d.length + d.width) * 2 + d.glue) * nx + p.hGap * (nx - 1));
}

bool allowsTwoPiece(BoxStyle style) {
    return describeStyle(style).twoPiece;
}

double pieceHeight(BoxStyle style, const BoxDimensions& d, CopyPiece piece) {
    const auto height = describeStyle(style).copy.pieceHeight;
    return height ? height(d, piece) : 0;
}

CopyPiece plateToPiece(BoxStyle style, Plate plate) {
    if (describeStyle(style).copy.piecesAlike) return CopyPiece::PieceOne;
    switch (plate) {
        case Plate::One:
            return CopyPiece::PieceOne;
        case Plate::Two:
            return CopyPiece::PieceTwo;
        case Plate::None:
            break;
    }
    return CopyPiece::WholeCopy;
}

BlockLayout method1Layout(const LayoutRequest& r) {
    if (r.twoPiece && allowsTwoPiece(r.style)) return plateLayout(r);
    if (!methodLaysOutRows(r.style, 1)) return {};
    const BoxDimensions& d = r.dims;
    const ImpositionParams& p = r.params;
    const RowPlan plan = rowsOfMethod(r.style, d, 1);
    double across = standardExtentAcross(d, p);
    // Flats that are not four-panel tubes: the block is as wide as its copies.
    if (!describeStyle(r.style).copy.tube) {
        const double nx = p.acrossCount;
        across = plan.copyLength * nx + p.hGap * (nx - 1);
    }
    BlockLayout out = stackRows(plan, p, across, r.placeCopies);
    out.cardMargins = isCardStyle(r.style);
    return out;
}

}  // namespace tessavir
