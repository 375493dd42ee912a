#pragma once
// Turned and split copies of an imposition, made from the one upright dieline of the style: the
// geometry is described once and only moved here, never redrawn by hand.

#include "core/box/dieline.h"
#include "core/imposition/imposition_types.h"

namespace tessavir {

// The dieline of `piece` laid as `turn`, in the coordinates of its own bounding box (top-left at
// 0, 0). Arcs keep their counter-clockwise sense: every turn is a rotation of the whole copy or
// of its panel columns. `pieceTwoTop` places the second piece of a two-piece joint (pieceTwoTop
// in copy_pieces.h).
Dieline transformDieline(const Dieline& upright, CopyTurn turn, CopyPiece piece,
                         double pieceTwoTop = 0);

// The bounding box of a copy laid as `turn`: width and height exchange under a quarter turn.
double turnedWidth(const Dieline& upright, CopyTurn turn);
double turnedHeight(const Dieline& upright, CopyTurn turn);

}  // namespace tessavir
