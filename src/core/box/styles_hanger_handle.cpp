// The hanger box, the handle box and the handle-lock box.

#include "core/box/dieline_sizes.h"
#include "core/box/style_families.h"
#include "core/common/numbers.h"

namespace tessavir {
namespace {

UnfoldedSize hangerBox(const BoxDimensions& d) {
    // The hanger must at least cover the tuck and lid; a tie keeps the typed height.
    const double lid = d.tuck + d.width;
    const double top = greaterOrEqual(d.lock, lid) ? d.lock : lid;
    return {tubeLength(d), top + d.height + d.bottom};
}

UnfoldedSize handleBox(const BoxDimensions& d) {
    return {tubeLength(d), d.lock + d.height + d.bottom};
}

UnfoldedSize handleLockBox(const BoxDimensions& d) {
    return {tubeLength(d), d.tuck + d.width + d.height + d.bottom};
}

// Imposition.
bool hangerAboveLid(const BoxDimensions& d) {
    return greaterOrEqual(d.lock, d.width + d.tuck);
}
RowCopy hangerRow(const BoxDimensions& d) {
    const double W = d.width, H = d.height, T = d.tuck, K = d.lock, B = d.bottom;
    return {tubeRowLength(d), hangerAboveLid(d) ? B + H + K : B + H + W + T};
}
RowCopy handleRow(const BoxDimensions& d) {
    return {tubeRowLength(d), d.bottom + d.height + d.lock};
}
RowCopy handleLockRow(const BoxDimensions& d) {
    return {tubeRowLength(d), d.bottom + d.height + d.width + d.tuck};
}

// Rows head to head, the hanger of one beside the lid of the other.
RowRule hangersFacing(const BoxDimensions& d) {
    const double W = d.width, T = d.tuck, K = d.lock;
    return {RowStacking::FacingPairs, hangerAboveLid(d) ? K - W - T : W + T - K,
            CopyTurn::HalfTurned};
}
RowRule tucksFacing(const BoxDimensions& d) {
    return {RowStacking::FacingPairs, d.tuck, CopyTurn::HalfTurned};
}

double handlePiece(const BoxDimensions& d, CopyPiece) {
    return d.bottom + d.height + d.lock;
}
double handleLockPiece(const BoxDimensions& d, CopyPiece piece) {
    const double W = d.width, H = d.height, T = d.tuck, B = d.bottom;
    return piece == CopyPiece::PieceOne ? B + H + W + T : B + H + W;
}
double handleLockPieceTwoTop(const DielineSizes& s) {
    return s.T;  // the lid of panel 3
}

// The second piece half-turned at the top right, the first below left with its top flaps
// between the turned piece's flaps. `firstTop`: how far below the turned piece's top the first
// piece starts.
PiecePair handlePiecesWith(const BoxDimensions& d, double hg, double firstTop, double extentDown,
                           double (*pieceHeight)(const BoxDimensions&, CopyPiece)) {
    const double L = d.length, W = d.width, G = d.glue;
    const double length = G + L + W;
    PiecePair p;
    p.extentAcross = 2 * G + 2 * L + hg;
    p.extentDown = extentDown;
    p.first = {0,
               firstTop,
               length,
               pieceHeight(d, CopyPiece::PieceOne),
               CopyPiece::PieceOne,
               CopyTurn::Upright};
    p.second = {
        G + L - W + hg,      0, length, pieceHeight(d, CopyPiece::PieceTwo), CopyPiece::PieceTwo,
        CopyTurn::HalfTurned};
    return p;
}
PiecePair handlePieces(const BoxDimensions& d, double hg, double vg) {
    const double W = d.width, H = d.height, K = d.lock, B = d.bottom;
    return handlePiecesWith(d, hg, H + B + K - W / 2 + vg, 2 * (B + H) + vg + 2 * K - W / 2,
                            handlePiece);
}
PiecePair handleLockPieces(const BoxDimensions& d, double hg, double vg) {
    const double W = d.width, H = d.height, T = d.tuck, I = d.inner, B = d.bottom;
    return handlePiecesWith(d, hg, H + B + I + vg, 2 * (B + H) + vg + W + T + I, handleLockPiece);
}

double hangerArea(const BoxDimensions& d) {
    const double L = d.length, W = d.width, H = d.height, t = d.tuck, i = d.inner, b = d.bottom;
    return tubeArea(d) + L * (W + t) + 2 * W * i + L * H + 2 * (L + W) * b;
}
double handleArea(const BoxDimensions& d) {
    const double L = d.length, W = d.width, k = d.lock, b = d.bottom;
    return tubeArea(d) + 2 * L * k + 2 * (k - W / 2) * W + 2 * (L + W) * b;
}
double handlePlateArea(const BoxDimensions& d, int plate) {
    const double L = d.length, W = d.width, k = d.lock, b = d.bottom;
    if (plate == 0) return 0;
    return halfTubeArea(d) + L * k + (k - W / 2) * W + (L + W) * b;
}
double handleLockArea(const BoxDimensions& d) {
    const double L = d.length, W = d.width, t = d.tuck, i = d.inner, b = d.bottom;
    return tubeArea(d) + 2 * W * i + L * W + L * (W + t) + 2 * (L + W) * b;
}
double handleLockPlateArea(const BoxDimensions& d, int plate) {
    const double L = d.length, W = d.width, t = d.tuck, i = d.inner, b = d.bottom;
    if (plate == 0) return 0;
    return plate == 1 ? halfTubeArea(d) + W * i + L * (W + t) + (L + W) * b
                      : halfTubeArea(d) + W * i + L * W + (L + W) * b;
}

StyleDescriptor hangerHandle(const char* menuText) {
    StyleDescriptor s;
    s.menuText = menuText;
    s.bottomFromWidth = true;
    s.dieline = buildHangerHandleDieline;
    s.marks = hangerHandleMarks;
    return s;
}

}  // namespace

void describeHangerHandleStyles(StyleCatalogue& c) {
    StyleDescriptor& hanger = entry(c, BoxStyle::HangerBox) = hangerHandle("挂盒");
    //               长    宽    高    插舌   内舌   粘位   锁舌   底高
    hanger.fields = {true, true, true, true, true, true, true, true};
    hanger.lockCaption = "顶高";
    hanger.lockOnChoice = LockOnChoice::WidthPlusTuck;
    hanger.unfolded = hangerBox;
    hanger.methods = hanger.jointMethods = 2;
    hanger.firstPhase = {{1, 2}};
    hanger.copy.rowCopy = hangerRow;
    hanger.copy.rows = {hangersFacing, plainRowRule};
    hanger.copy.area = hangerArea;

    StyleDescriptor& handle = entry(c, BoxStyle::HandleBox) = hangerHandle("提手盒");
    handle.fields = {true, true, true, false, false, true, true, true};
    handle.lockCaption = "顶高";
    handle.lockOnChoice = LockOnChoice::Width;
    handle.unfolded = handleBox;
    handle.twoPiece = true;
    handle.methods = 1;
    handle.jointMethods = 3;
    handle.firstPhase = {{1}};
    handle.secondPhase = {{2, 3}};
    handle.copy.rowCopy = handleRow;
    handle.copy.rows = {plainRowRule};
    handle.copy.pieceHeight = handlePiece;
    handle.copy.interlockedPieces = handlePieces;
    handle.copy.area = handleArea;
    handle.copy.plateArea = handlePlateArea;

    StyleDescriptor& handleLock = entry(c, BoxStyle::HandleLockBox) = hangerHandle("提扣盒");
    handleLock.fields = {true, true, true, true, true, true, false, true};
    handleLock.unfolded = handleLockBox;
    handleLock.twoPiece = true;
    handleLock.methods = 2;
    handleLock.jointMethods = 3;
    handleLock.firstPhase = {{1, 2}};
    handleLock.secondPhase = {{2, 3}};
    handleLock.copy.rowCopy = handleLockRow;
    handleLock.copy.rows = {tucksFacing, plainRowRule};
    handleLock.copy.pieceHeight = handleLockPiece;
    handleLock.copy.pieceTwoTop = handleLockPieceTwoTop;
    handleLock.copy.interlockedPieces = handleLockPieces;
    handleLock.copy.area = handleLockArea;
    handleLock.copy.plateArea = handleLockPlateArea;
}

}  // namespace tessavir
