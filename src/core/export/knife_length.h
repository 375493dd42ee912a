#pragma once
// How much rule the die of one copy needs: the knife and crease lines the dieline exports write
// on their CUT and CREASE layers, a rule shared by two panels counted once. The die maker prices
// a die by this length.

#include "core/box/box_style.h"
#include "core/export/die_drawing.h"
#include "core/imposition/imposition_types.h"

namespace tessavir {

// Millimetres of cut and crease rule in the drawing, straight lines and arcs; dimension lines
// do not count.
double ruleLength(const DieDrawing& drawing);

// Metres of rule in one copy of `piece` (the whole flat, or a piece of the two-piece joint as
// the layouts lay it) of the style at the dimensions in millimetres. A copy's turn on the sheet
// does not change it.
double knifeMetresOfCopy(BoxStyle style, const BoxDimensions& dims, CopyPiece piece);

}  // namespace tessavir
