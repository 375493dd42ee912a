#include "core/imposition/method_rows.h"

#include <cmath>

#include "core/box/style_descriptor.h"
#include "core/common/numbers.h"

namespace tessavir {
namespace {

// Parity of a real count by its remainder by 2; a fractional count is neither.
bool isOdd(double n) {
    return std::fabs(std::fabs(std::fmod(n, 2.0)) - 1) <= kTolerance;
}
bool isEven(double n) {
    const double r = std::fabs(std::fmod(n, 2.0));
    return r <= kTolerance || 2 - r <= kTolerance;
}

// One lattice of rows that share a turn: `rows` rows from y on, `pitch` apart; the first is row
// `firstRow` of the block and every `rowStep`-th row after it belongs to the lattice.
CopyLattice rowsOf(const RowPlan& plan, const ImpositionParams& p, double y, double pitch,
                   double rows, CopyTurn turn, double firstRow = 0, double rowStep = 1) {
    CopyLattice l;
    l.firstRow = firstRow;
    l.rowStep = rowStep;
    l.x = turn == CopyTurn::Upright ? plan.uprightShift : 0;
    l.y = y;
    l.columnPitch = plan.copyLength + p.hGap;
    l.columns = loopCount(p.acrossCount);
    l.rowPitch = pitch;
    l.rows = rows;
    l.copyWidth = plan.copyLength;
    l.copyHeight = plan.copyHeight;
    l.turn = turn;
    return l;
}

// The block's height: ny rows of Hc, vg apart, less the nest where rows overlap.
double extentDownOf(RowStacking stacking, double Hc, double N, double vg, double ny) {
    switch (stacking) {
        case RowStacking::Plain:
            return Hc * ny + vg * (ny - 1);
        case RowStacking::NestEvery:
            return Hc * ny - (N - vg) * (ny - 1);
        case RowStacking::FacingPairs:
            return Hc * ny - truncDiv(ny, 2) * N + vg * (ny - 1);
    }
    return 0;
}

}  // namespace

RowPlan plainRows(BoxStyle style, const BoxDimensions& d) {
    const RowCopy copy = describeStyle(style).copy.rowCopy(d);
    RowPlan plan;
    plan.copyLength = copy.length;
    plan.copyHeight = copy.height;
    return plan;
}

RowPlan rowsOfMethod(BoxStyle style, const BoxDimensions& d, int method) {
    RowPlan plan = plainRows(style, d);
    const auto rule = describeStyle(style).copy.rows[static_cast<size_t>(method - 1)];
    if (!rule) return plan;
    const RowRule r = rule(d);
    plan.stacking = r.stacking;
    plan.nest = r.nest;
    plan.turned = r.turned;
    return plan;
}

bool methodLaysOutRows(BoxStyle style, int method) {
    return method >= 1 && method <= 4 &&
           describeStyle(style).copy.rows[static_cast<size_t>(method - 1)] != nullptr;
}

BlockLayout stackRows(const RowPlan& plan, const ImpositionParams& p, double extentAcross,
                      bool placeCopies) {
    BlockLayout out;
    out.laidOut = true;
    out.extentAcross = toExtent(extentAcross);
    const double ny = p.downCount, Hc = plan.copyHeight, N = plan.nest, vg = p.vGap;
    if (!placeCopies) {
        out.extentDown = toExtent(extentDownOf(plan.stacking, Hc, N, vg, ny));
        return out;
    }
    const double rows = loopCount(ny);
    const double oddRows = rows - std::floor(rows / 2);  // rows 1, 3, 5, ...
    const double evenRows = std::floor(rows / 2);        // rows 2, 4, 6, ...
    switch (plan.stacking) {
        case RowStacking::Plain:
            out.extentDown = toExtent(extentDownOf(plan.stacking, Hc, N, vg, ny));
            out.lattices.push_back(rowsOf(plan, p, 0, Hc + vg, rows, CopyTurn::Upright));
            break;
        case RowStacking::NestEvery: {
            out.extentDown = toExtent(extentDownOf(plan.stacking, Hc, N, vg, ny));
            const double pitch = Hc - N + vg;
            if (plan.turned == CopyTurn::Upright) {
                // No row turns: one lattice of all the rows.
                out.lattices.push_back(rowsOf(plan, p, 0, pitch, rows, CopyTurn::Upright));
            } else {
                out.lattices.push_back(
                    rowsOf(plan, p, 0, 2 * pitch, oddRows, CopyTurn::Upright, 0, 2));
                out.lattices.push_back(
                    rowsOf(plan, p, pitch, 2 * pitch, evenRows, plan.turned, 1, 2));
            }
            break;
        }
        case RowStacking::FacingPairs: {
            out.extentDown = toExtent(extentDownOf(plan.stacking, Hc, N, vg, ny));
            // Row j lies at (Hc + vg)(j − 1) − N·m(j); the last row is always upright.
            const double pairPitch = 2 * (Hc + vg) - N;
            if (isOdd(ny)) {
                out.lattices.push_back(
                    rowsOf(plan, p, 0, pairPitch, oddRows, CopyTurn::Upright, 0, 2));
                out.lattices.push_back(
                    rowsOf(plan, p, Hc + vg, pairPitch, evenRows, plan.turned, 1, 2));
            } else if (isEven(ny)) {
                out.lattices.push_back(rowsOf(plan, p, 0, pairPitch, oddRows, plan.turned, 0, 2));
                out.lattices.push_back(
                    rowsOf(plan, p, Hc + vg - N, pairPitch, evenRows, CopyTurn::Upright, 1, 2));
            }
            break;
        }
    }
    return out;
}

CopyLattice singleCopy(double x, double y, double width, double height, CopyPiece piece,
                       CopyTurn turn) {
    CopyLattice l;
    l.x = x;
    l.y = y;
    l.columns = 1;
    l.rows = 1;
    l.copyWidth = width;
    l.copyHeight = height;
    l.piece = piece;
    l.turn = turn;
    return l;
}

}  // namespace tessavir
