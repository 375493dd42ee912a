// The tuck-end styles: reverse tuck, straight tuck and the tuck top with a lock bottom.

#include "core/box/dieline_sizes.h"
#include "core/box/style_families.h"
#include "core/common/numbers.h"

namespace tessavir {
namespace {

UnfoldedSize tuckBothEnds(const BoxDimensions& d) {
    return {tubeLength(d), 2 * d.tuck + 2 * d.width + d.height};
}

UnfoldedSize tuckTopLockBottom(const BoxDimensions& d) {
    return {tubeLength(d), d.tuck + d.width + d.height + d.bottom};
}

// Imposition: lids and tucks at both ends, or a tuck top over a lock bottom.
RowCopy bothEndsRow(const BoxDimensions& d) {
    return {tubeRowLength(d), d.height + 2 * (d.width + d.tuck)};
}
RowCopy lockBottomRow(const BoxDimensions& d) {
    return {tubeRowLength(d), d.bottom + d.height + d.width + d.tuck};
}

// Rows whose lids slide beside the next row's flaps, W + T − the flap they meet (锁舌 or 内舌)
// deep. Both lids of the straight tuck stand on panel 1: in method 1 every second row is
// inverted so that its lids come to stand on panel 3 and interlock.
template <RowStacking stacking, CopyTurn turn, double BoxDimensions::*flap>
RowRule lids(const BoxDimensions& d) {
    return {stacking, d.width + d.tuck - d.*flap, turn};
}
constexpr auto kLock = &BoxDimensions::lock;
constexpr auto kInner = &BoxDimensions::inner;
using enum RowStacking;
using enum CopyTurn;

// Two pieces: the first carries the lid, the second the lock bottom's inner flap.
double lockBottomPiece(const BoxDimensions& d, CopyPiece piece) {
    const double W = d.width, H = d.height, T = d.tuck, I = d.inner, B = d.bottom;
    return piece == CopyPiece::PieceOne ? B + H + W + T : B + H + I;
}
double lockBottomPieceTwoTop(const DielineSizes& s) {
    return s.T + s.W - s.I;  // the dust flap of panel 4
}
// The second piece quarter-turned to the right of the first, its inner flap reaching back
// toward it.
PiecePair lockBottomPieces(const BoxDimensions& d, double hg, double) {
    const double L = d.length, W = d.width, H = d.height, T = d.tuck, I = d.inner, G = d.glue,
                 K = d.lock, B = d.bottom;
    const double length = G + L + W;
    const double h1 = lockBottomPiece(d, CopyPiece::PieceOne);
    const double h2 = lockBottomPiece(d, CopyPiece::PieceTwo);
    PiecePair p;
    p.extentAcross = length + hg + K + H + B;
    p.extentDown = greaterOrEqual(T + H + B, L + G) ? B + H + W + T : length;
    p.first = {0, 0, length, h1, CopyPiece::PieceOne, CopyTurn::Upright};
    p.second = {length + hg + K - I, 0, h2, length, CopyPiece::PieceTwo, CopyTurn::QuarterTurned};
    return p;
}

double bothEndsArea(const BoxDimensions& d) {
    const double L = d.length, W = d.width, t = d.tuck, i = d.inner, k = d.lock;
    return tubeArea(d) + 2 * L * (W + t) + 4 * W * i + 2 * L * k;
}
double lockBottomArea(const BoxDimensions& d) {
    const double L = d.length, W = d.width, t = d.tuck, i = d.inner, k = d.lock, b = d.bottom;
    return tubeArea(d) + L * (W + t) + 2 * W * i + L * k + 2 * (L + W) * b;
}
double lockBottomPlateArea(const BoxDimensions& d, int plate) {
    const double L = d.length, W = d.width, t = d.tuck, i = d.inner, k = d.lock, b = d.bottom;
    if (plate == 0) return 0;
    return plate == 1 ? halfTubeArea(d) + W * i + L * (W + t) + (L + W) * b
                      : halfTubeArea(d) + W * i + (L + W) * b + L * k;
}

StyleDescriptor tuckEnd(const char* menuText) {
    StyleDescriptor s;
    s.menuText = menuText;
    //          长    宽    高    插舌   内舌   粘位   锁舌   底高
    s.fields = {true, true, true, true, true, true, true, false};
    s.lockTongueButton = true;
    s.lockOnChoice = LockOnChoice::Zero;
    s.unfolded = tuckBothEnds;
    s.dieline = buildTuckEndDieline;
    s.marks = tuckEndMarks;
    s.copy.rowCopy = bothEndsRow;
    s.copy.area = bothEndsArea;
    return s;
}

}  // namespace

void describeTuckEndStyles(StyleCatalogue& c) {
    StyleDescriptor& reverse = entry(c, BoxStyle::ReverseTuck) = tuckEnd("上下盖");
    reverse.methods = reverse.jointMethods = 2;
    reverse.firstPhase = {{1, 2}};
    reverse.copy.rows = {lids<NestEvery, Upright, kLock>, plainRowRule};

    StyleDescriptor& straight = entry(c, BoxStyle::StraightTuck) = tuckEnd("上下盖（同侧）");
    straight.methods = straight.jointMethods = 4;
    straight.firstPhase = {{1, 2, 3, 4}, 1};
    straight.copy.rows = {lids<NestEvery, Inverted, kLock>, lids<NestEvery, HalfTurned, kInner>,
                          lids<NestEvery, HalfTurned, kLock>, plainRowRule};
    straight.copy.nestingChangesStructure = true;

    StyleDescriptor& lockBottom = entry(c, BoxStyle::TuckTopLockBottom) = tuckEnd("上盖扣底");
    lockBottom.fields[7] = true;
    lockBottom.bottomFromWidth = true;
    lockBottom.unfolded = tuckTopLockBottom;
    lockBottom.twoPiece = true;
    lockBottom.methods = 4;
    lockBottom.jointMethods = 3;
    lockBottom.firstPhase = {{1, 2, 3, 4}, 1};
    lockBottom.secondPhase = {{2, 3}, 3};
    lockBottom.copy.rowCopy = lockBottomRow;
    lockBottom.copy.rows = {lids<FacingPairs, Inverted, kLock>,
                            lids<FacingPairs, HalfTurned, kInner>,
                            lids<FacingPairs, HalfTurned, kLock>, plainRowRule};
    lockBottom.copy.pieceHeight = lockBottomPiece;
    lockBottom.copy.pieceTwoTop = lockBottomPieceTwoTop;
    lockBottom.copy.interlockedPieces = lockBottomPieces;
    lockBottom.copy.interlockCrossesGrain = true;
    lockBottom.copy.nestingChangesStructure = true;
    lockBottom.copy.area = lockBottomArea;
    lockBottom.copy.plateArea = lockBottomPlateArea;
}

}  // namespace tessavir
