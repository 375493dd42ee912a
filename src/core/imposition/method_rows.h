#pragma once
// Rows of whole copies as the layout methods stack them: plain rows, every row nested into the
// one above, or facing pairs; which rows turn and how; and a sideways shift of the upright rows.

#include "core/box/box_style.h"
#include "core/imposition/copy_layout.h"
#include "core/imposition/imposition_types.h"

namespace tessavir {

struct RowPlan {
    double copyLength = 0;  // Lc
    double copyHeight = 0;  // Hc
    RowStacking stacking = RowStacking::Plain;
    double nest = 0;                      // N
    CopyTurn turned = CopyTurn::Upright;  // the turn of the rows that turn (Upright: none do)
    double uprightShift = 0;              // x of the upright rows from the block's left edge
};

// Plain upright rows of the style's whole copy: its length and height as every method places it.
RowPlan plainRows(BoxStyle style, const BoxDimensions& dims);
// The rows of whole copies as layout method 1 to 4 stacks them for the style.
RowPlan rowsOfMethod(BoxStyle style, const BoxDimensions& dims, int method);
// Whether the method lays out whole copies of the style at all.
bool methodLaysOutRows(BoxStyle style, int method);

// The block of nx × ny copies. With facing pairs the parity of ny decides which rows turn; a
// fractional ny is neither odd nor even and places no copy. Without `placeCopies` the block
// has its extents and no lattices.
BlockLayout stackRows(const RowPlan& plan, const ImpositionParams& params, double extentAcross,
                      bool placeCopies = true);

// One copy (or piece) at (x, y) from the block origin; width and height as placed.
CopyLattice singleCopy(double x, double y, double width, double height, CopyPiece piece,
                       CopyTurn turn);

}  // namespace tessavir
