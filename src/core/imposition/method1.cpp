#include "core/imposition/method1.h"

#include <cmath>

#include "core/common/numbers.h"

namespace tessavir {
namespace {

enum class RowScheme {
    Plain,        // rows one copy height plus vg apart
    NestEvery,    // each row overlaps the one above by the nest depth
    FacingPairs,  // pairs of rows head to head, overlapping by the nest depth
};

// One style's entry: copy length and height, how rows stack and which copies turn.
struct StyleRows {
    double copyLength = 0;
    double copyHeight = 0;
    RowScheme scheme = RowScheme::Plain;
    double nest = 0;
    CopyTurn turned = CopyTurn::Upright;  // the turn of the rows that turn
};

double remainderByTwo(double n) {
    return std::fabs(std::fmod(n, 2.0));
}
bool isOdd(double n) {
    return std::fabs(remainderByTwo(n) - 1) <= kTolerance;
}
bool isEven(double n) {
    const double r = remainderByTwo(n);
    return r <= kTolerance || 2 - r <= kTolerance;
}

CopyLattice row(const StyleRows& s, const ImpositionParams& p, double y, double pitch, double rows,
                CopyTurn turn) {
    CopyLattice l;
    l.x = 0;
    l.y = y;
    l.columnPitch = s.copyLength + p.hGap;
    l.columns = loopCount(p.acrossCount);
    l.rowPitch = pitch;
    l.rows = rows;
    l.copyWidth = s.copyLength;
    l.copyHeight = s.copyHeight;
    l.turn = turn;
    return l;
}

BlockLayout gridLayout(const StyleRows& s, const ImpositionParams& p, double extentAcross) {
    BlockLayout out;
    out.laidOut = true;
    out.extentAcross = toExtent(extentAcross);
    const double ny = p.downCount, Hc = s.copyHeight, N = s.nest, vg = p.vGap;
    const double rows = loopCount(ny);
    const double firstHalf = rows - std::floor(rows / 2);  // rows 1, 3, 5, ...
    const double secondHalf = std::floor(rows / 2);        // rows 2, 4, 6, ...
    switch (s.scheme) {
        case RowScheme::Plain:
            out.extentDown = toExtent(Hc * ny + vg * (ny - 1));
            out.lattices.push_back(row(s, p, 0, Hc + vg, rows, CopyTurn::Upright));
            break;
        case RowScheme::NestEvery: {
            out.extentDown = toExtent(Hc * ny - (N - vg) * (ny - 1));
            const double pitch = Hc - N + vg;
            if (s.turned == CopyTurn::Upright) {
                out.lattices.push_back(row(s, p, 0, pitch, rows, CopyTurn::Upright));
            } else {
                out.lattices.push_back(row(s, p, 0, 2 * pitch, firstHalf, CopyTurn::Upright));
                out.lattices.push_back(row(s, p, pitch, 2 * pitch, secondHalf, s.turned));
            }
            break;
        }
        case RowScheme::FacingPairs: {
            out.extentDown = toExtent(Hc * ny - truncDiv(ny, 2) * N + vg * (ny - 1));
            // Row j lies at (Hc + vg)(j − 1) − N·m(j); each parity of j is a regular lattice.
            const double pairPitch = 2 * (Hc + vg) - N;
            if (isOdd(ny)) {
                out.lattices.push_back(row(s, p, 0, pairPitch, firstHalf, CopyTurn::Upright));
                out.lattices.push_back(row(s, p, Hc + vg, pairPitch, secondHalf, s.turned));
            } else if (isEven(ny)) {
                out.lattices.push_back(row(s, p, 0, pairPitch, firstHalf, s.turned));
                out.lattices.push_back(
                    row(s, p, Hc + vg - N, pairPitch, secondHalf, CopyTurn::Upright));
            }
            // A fractional count is neither odd nor even: no copy is placed.
            break;
        }
    }
    return out;
}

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
    CopyLattice l;
    l.columns = 1;
    l.rows = 1;
    l.copyWidth = length;
    l.copyHeight = height;
    l.piece = piece;
    out.lattices.push_back(l);
    return out;
}

}  // namespace

float standardExtentAcross(const BoxDimensions& d, const ImpositionParams& p) {
    const double nx = p.acrossCount;
    return toExtent(((d.length + d.width) * 2 + d.glue) * nx + p.hGap * (nx - 1));
}

bool allowsTwoPiece(BoxStyle style) {
    switch (style) {
        case BoxStyle::TuckTopLockBottom:
        case BoxStyle::HandleBox:
        case BoxStyle::HandleLockBox:
        case BoxStyle::Carton:
        case BoxStyle::PaperBag:
            return true;
        default:
            return false;
    }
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
    const double L = d.length, W = d.width, H = d.height, T = d.tuck, G = d.glue, K = d.lock,
                 B = d.bottom;
    const double nx = p.acrossCount, hg = p.hGap;
    const double tube = G + 2 * L + 2 * W;
    const double standardAcross = standardExtentAcross(d, p);
    using S = BoxStyle;
    StyleRows s;
    s.copyLength = tube;
    switch (r.style) {
        case S::ReverseTuck:
        case S::StraightTuck:
            s.copyHeight = H + 2 * (W + T);
            s.scheme = RowScheme::NestEvery;
            s.nest = W + T - K;
            // Both lids of the straight tuck stand on panel 1: every second row is inverted
            // so that its lids come to stand on panel 3 and interlock.
            s.turned = r.style == S::StraightTuck ? CopyTurn::Inverted : CopyTurn::Upright;
            return gridLayout(s, p, standardAcross);
        case S::TuckTopLockBottom:
            s.copyHeight = B + H + W + T;
            s.scheme = RowScheme::FacingPairs;
            s.nest = W + T - K;
            s.turned = CopyTurn::Inverted;
            return gridLayout(s, p, standardAcross);
        case S::HangerBox: {
            const bool hangerAboveLid = greaterOrEqual(K, W + T);
            s.copyHeight = hangerAboveLid ? B + H + K : B + H + W + T;
            s.scheme = RowScheme::FacingPairs;
            s.nest = hangerAboveLid ? K - W - T : W + T - K;
            s.turned = CopyTurn::HalfTurned;
            return gridLayout(s, p, standardAcross);
        }
        case S::HandleBox:
        case S::PaperBag:
            s.copyHeight = B + H + K;
            return gridLayout(s, p, standardAcross);
        case S::HandleLockBox:
            s.copyHeight = B + H + W + T;
            s.scheme = RowScheme::FacingPairs;
            s.nest = T;
            s.turned = CopyTurn::HalfTurned;
            return gridLayout(s, p, standardAcross);
        case S::Carton:
            s.copyHeight = H + W;
            return gridLayout(s, p, standardAcross);
        case S::TissueBox:
            s.copyLength = 2 * K + L;
            s.copyHeight = 2 * H + 2 * W + G;
            return gridLayout(s, p, s.copyLength * nx + hg * (nx - 1));
        case S::FlatBySize:
        case S::CardSingle:
        case S::CardDouble:
        case S::CardMounted: {
            s.copyLength = d.unfoldedLength;
            s.copyHeight = d.unfoldedWidth;
            BlockLayout out = gridLayout(s, p, s.copyLength * nx + hg * (nx - 1));
            out.cardMargins = isCardStyle(r.style);
            return out;
        }
    }
    return {};
}

}  // namespace tessavir
