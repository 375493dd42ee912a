#pragma once
// Whether the copies of a layout stand clear of one another. A die cannot cut two copies that lie
// on top of each other, so a layout whose copies share board is flagged, whatever its yield.
//
// Copies come as lattices, and two copies of the same pair of lattices at the same offset lie
// alike: only each distinct offset at which two copies' boxes meet is compared, once, so the
// check costs the same for four copies as for a hundred thousand.

#include <cstddef>
#include <functional>
#include <vector>

#include "core/box/box_style.h"
#include "core/check/plane_geometry.h"
#include "core/imposition/copy_layout.h"
#include "core/imposition/imposition_types.h"

namespace tessavir {

// Two copies overlap when the board inside both their outlines exceeds this, in mm²: copies that
// share a cut or only touch stay below it.
inline constexpr double kOverlapArea = 0.01;

// Two copies of a layout that lie on one another, as placed from the block's origin.
struct CopyOverlap {
    CopyPlacement first;
    CopyPlacement second;
    double area = 0;  // mm²
};

struct OverlapCheck {
    bool overlaps = false;
    // False when a lattice's pitch was so small against its copies that not every offset at
    // which they meet was compared (the nearest ones always are).
    bool complete = true;
    // One pair for each distinct way in which copies overlap.
    std::vector<CopyOverlap> pairs;
};

// The copies of `layout` compared on the cut outlines of the style's dieline in millimetres.
OverlapCheck checkOverlaps(const BlockLayout& layout, BoxStyle style, const BoxDimensions& dims);

// The same with the outline of each kind of copy given, from the top-left corner of its box.
using OutlineOf = std::function<const Outline&(CopyPiece, CopyTurn)>;
OverlapCheck checkOverlaps(const BlockLayout& layout, const OutlineOf& outlineOf);

}  // namespace tessavir
