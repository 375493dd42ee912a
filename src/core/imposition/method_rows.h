#pragma once
// Rows of whole copies as the layout methods stack them: plain rows, every row nested into the
// one above, or facing pairs; which rows turn and how; and a sideways shift of the upright rows.

#include "core/box/box_style.h"
#include "core/imposition/copy_layout.h"
#include "core/imposition/imposition_types.h"

namespace tessavir {

enum class RowStacking {
    Plain,        // rows one copy height plus vg apart
    NestEvery,    // each row overlaps the one above by the nest depth; even rows take the turn
    FacingPairs,  // pairs of rows head to head, overlapping by the nest depth
};

struct RowPlan {
    double copyLength = 0;  // Lc
    double copyHeight = 0;  // Hc
    RowStacking stacking = RowStacking::Plain;
    double nest = 0;                      // N
    CopyTurn turned = CopyTurn::Upright;  // the turn of the rows that turn (Upright: none do)
    double uprightShift = 0;              // x of the upright rows from the block's left edge
};

// Plain upright rows of the style's whole copy: its length and height as every method places it
// (a tissue box lies with its side flaps across; typed flats and cards as typed). Callers set the
// stacking, nest and turn their method gives the style.
RowPlan plainRows(BoxStyle style, const BoxDimensions& dims);

// The block of nx × ny copies. With facing pairs the parity of ny decides which rows turn; a
// fractional ny is neither odd nor even and places no copy. Without `placeCopies` the block
// has its extents and no lattices.
BlockLayout stackRows(const RowPlan& plan, const ImpositionParams& params, double extentAcross,
                      bool placeCopies = true);

// One copy (or piece) at (x, y) from the block origin; width and height as placed.
CopyLattice singleCopy(double x, double y, double width, double height, CopyPiece piece,
                       CopyTurn turn);

}  // namespace tessavir
