#pragma once
// The two pieces of a two-piece joint, cut from the one dieline of the style. Nothing is drawn
// again by hand: each piece keeps the primitives of its panels, clipped where the flat is cut.

#include "core/box/box_style.h"
#include "core/box/dieline.h"
#include "core/box/draw_state.h"
#include "core/imposition/imposition_types.h"

namespace tessavir {

// How far below the flat's top edge the highest top flap of panels 3 and 4 begins, in the
// flat's units: the lid of panel 1 stands higher than anything on the second half for the lock
// bottom and handle-lock boxes. (A lock slot on panel 3 is a cut-out, not a flap: it may reach
// above the piece's box.)
double pieceTwoTop(BoxStyle style, const PixelSizes& px);
// The same from the sizes a dieline is built from (in millimetres for the die).
double pieceTwoTop(BoxStyle style, const DielineSizes& sizes);

// The piece of `whole` in the coordinates of its own bounding box:
// - PieceOne: the glue flap with panels 1 and 2; lines running further are clipped at the right
//   edge of panel 2, which becomes a cut edge.
// - PieceTwo: panels 3 and 4 with a copy of the glue flap at the left of panel 3, moved up by
//   `twoTop` (see pieceTwoTop).
// Both are as long as the glue flap and two panels. A flat without panel columns, or WholeCopy,
// is returned as it is.
Dieline cutPiece(const Dieline& whole, CopyPiece piece, double twoTop);

}  // namespace tessavir
