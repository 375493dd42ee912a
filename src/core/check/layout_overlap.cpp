#include "core/check/layout_overlap.h"

#include <algorithm>
#include <cmath>

#include "core/check/copy_outlines.h"
#include "core/check/outline_overlap.h"

namespace tessavir {
namespace {

// Offsets compared along one axis of one pair of lattices. Only a pitch far smaller than the
// copies gives more; the nearest of them are compared, where the copies overlap most.
constexpr double kMaxOffsetsPerAxis = 24;

// Copy i of the first lattice and copy k of the second, along one axis, lying `delta` apart.
struct AxisPair {
    double i = 0, k = 0;
    double delta = 0;
};

// One axis of a lattice: the first copy's position, the pitch and the count.
struct AxisRun {
    double start = 0, pitch = 0, count = 0;
};

struct AxisPairs {
    std::vector<AxisPair> pairs;
    bool complete = true;
};

// The pairs (i, k) of copies along one axis whose extents can meet: the second copy's position
// minus the first's lies strictly between `low` and `high`. Copies of two runs with one pitch (or
// of a run of one) lie at the same offset whenever k − i is the same, so each difference is
// taken once.
AxisPairs axisPairs(const AxisRun& a, const AxisRun& b, double low, double high) {
    AxisPairs out;
    const double c = b.start - a.start;
    // The offsets form c + m·step for m from mMin to mMax; (i, k) of each m follows.
    double step, mMin, mMax;
    auto indices = [&](double m) -> AxisPair {
        if (a.count <= 1) return {0, m, c + m * b.pitch};
        if (b.count <= 1) return {-m, 0, c + m * a.pitch};
        const double i = std::max(0.0, -m);
        return {i, i + m, c + m * a.pitch};
    };
    if (a.count <= 1) {
        step = b.pitch, mMin = 0, mMax = b.count - 1;
    } else if (b.count <= 1) {
        step = a.pitch, mMin = -(a.count - 1), mMax = 0;
    } else if (a.pitch == b.pitch) {
        step = a.pitch, mMin = -(a.count - 1), mMax = b.count - 1;
    } else {
        // Runs of different pitches do not come from the layout methods; compare their first
        // copies and say that the rest were not.
        out.complete = false;
        out.pairs.push_back({0, 0, c});
        return out;
    }
    if (mMax < mMin) return out;
    if (!std::isfinite(c) || !std::isfinite(step)) {
        // Positions beyond any number: nothing to compare them by.
        out.complete = false;
        return out;
    }
    double from = mMin, to = mMax;
    if (step != 0) {
        const double m1 = (low - c) / step, m2 = (high - c) / step;
        from = std::max(from, std::floor(std::min(m1, m2)));
        to = std::min(to, std::ceil(std::max(m1, m2)));
    } else {
        // Every copy lies on the same offset: one pair of distinct copies stands for all.
        if (!(c > low && c < high)) return out;
        from = std::max(from, -1.0);
        to = std::min(to, 1.0);
    }
    if (to < from) return out;
    if (to - from + 1 > kMaxOffsetsPerAxis) {
        // The nearest offsets: around the m at which the copies lie on one another.
        out.complete = false;
        const double centre = step != 0 ? std::round(-c / step) : 0;
        from = std::clamp(centre - kMaxOffsetsPerAxis / 2, from, to);
        to = std::min(to, from + kMaxOffsetsPerAxis - 1);
    }
    const int count = static_cast<int>(std::min(to - from + 1, kMaxOffsetsPerAxis));
    for (int s = 0; s < count; ++s) out.pairs.push_back(indices(from + s));
    return out;
}

AxisRun columnsOf(const CopyLattice& l) {
    return {l.x, l.columnPitch, l.columns};
}
AxisRun rowsOf(const CopyLattice& l) {
    return {l.y, l.rowPitch, l.rows};
}

CopyPlacement placement(const CopyLattice& l, double column, double row) {
    return {l.x + l.columnPitch * column, l.y + l.rowPitch * row, l.piece, l.turn};
}

}  // namespace

OverlapCheck checkOverlaps(const BlockLayout& layout, BoxStyle style, const BoxDimensions& dims) {
    CopyOutlines outlines(style, dims);
    return checkOverlaps(layout, [&](CopyPiece piece, CopyTurn turn) -> const Outline& {
        return outlines.get(piece, turn);
    });
}

OverlapCheck checkOverlaps(const BlockLayout& layout, const OutlineOf& outlineOf) {
    OverlapCheck out;
    const LatticeList& lattices = layout.lattices;
    for (std::size_t n = 0; n < lattices.size(); ++n) {
        const CopyLattice& a = lattices[n];
        if (a.columns < 1 || a.rows < 1) continue;
        const Outline& oa = outlineOf(a.piece, a.turn);
        for (std::size_t m = n; m < lattices.size(); ++m) {
            const CopyLattice& b = lattices[m];
            if (b.columns < 1 || b.rows < 1) continue;
            const Outline& ob = outlineOf(b.piece, b.turn);
            const AxisPairs xs =
                axisPairs(columnsOf(a), columnsOf(b), oa.left - ob.right, oa.right - ob.left);
            const AxisPairs ys =
                axisPairs(rowsOf(a), rowsOf(b), oa.top - ob.bottom, oa.bottom - ob.top);
            out.complete = out.complete && xs.complete && ys.complete;
            for (const AxisPair& x : xs.pairs) {
                for (const AxisPair& y : ys.pairs) {
                    if (n == m) {
                        // Within one lattice each pair once, and never a copy with itself.
                        const double dColumn = x.k - x.i, dRow = y.k - y.i;
                        if (dColumn < 0 || (dColumn == 0 && dRow <= 0)) continue;
                    }
                    const double area = overlapArea(oa, ob, x.delta, y.delta);
                    if (!(area > kOverlapArea)) continue;
                    out.overlaps = true;
                    out.pairs.push_back({placement(a, x.i, y.i), placement(b, x.k, y.k), area});
                }
            }
        }
    }
    return out;
}

}  // namespace tessavir
