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
    const double W = d.width, H = d.height, T = d.tuck, I = d.inner, K = d.lock, B = d.bottom;
    const bool one = piece == CopyPiece::PieceOne;
    switch (style) {
        case BoxStyle::TuckTopLockBottom:
            return one ? B + H + W + T : B + H + I;
        case BoxStyle::HandleBox:
        case BoxStyle::PaperBag:
            return B + H + K;
        case BoxStyle::HandleLockBox:
            return one ? B + H + W + T : B + H + W;
        case BoxStyle::Carton:
            return H + W;
        default:
            return 0;
    }
}

CopyPiece plateToPiece(BoxStyle style, Plate plate) {
    if (style == BoxStyle::Carton || style == BoxStyle::PaperBag) return CopyPiece::PieceOne;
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
    const BoxDimensions& d = r.dims;
    const ImpositionParams& p = r.params;
    const double W = d.width, T = d.tuck, K = d.lock;
    const double nx = p.acrossCount, hg = p.hGap;
    RowPlan plan = plainRows(r.style, d);
    double across = standardExtentAcross(d, p);
    using S = BoxStyle;
    switch (r.style) {
        case S::ReverseTuck:
        case S::StraightTuck:
            plan.stacking = RowStacking::NestEvery;
            plan.nest = W + T - K;
            // Both lids of the straight tuck stand on panel 1: every second row is inverted
            // so that its lids come to stand on panel 3 and interlock.
            plan.turned = r.style == S::StraightTuck ? CopyTurn::Inverted : CopyTurn::Upright;
            break;
        case S::TuckTopLockBottom:
            plan.stacking = RowStacking::FacingPairs;
            plan.nest = W + T - K;
            plan.turned = CopyTurn::Inverted;
            break;
        case S::HangerBox: {
            const bool hangerAboveLid = greaterOrEqual(K, W + T);
            plan.stacking = RowStacking::FacingPairs;
            plan.nest = hangerAboveLid ? K - W - T : W + T - K;
            plan.turned = CopyTurn::HalfTurned;
            break;
        }
        case S::HandleLockBox:
            plan.stacking = RowStacking::FacingPairs;
            plan.nest = T;
            plan.turned = CopyTurn::HalfTurned;
            break;
        case S::HandleBox:
        case S::PaperBag:
        case S::Carton:
            break;  // plain rows
        // Not four-panel tubes: the block is as wide as its copies.
        case S::TissueBox:
        case S::FlatBySize:
        case S::CardSingle:
        case S::CardDouble:
        case S::CardMounted:
            across = plan.copyLength * nx + hg * (nx - 1);
            break;
        default:
            return {};
    }
    BlockLayout out = stackRows(plan, p, across, r.placeCopies);
    out.cardMargins = isCardStyle(r.style);
    return out;
}

}  // namespace tessavir
