#pragma once
// Layout method 1: rows packed as tightly as each style's flaps allow, nesting where one row's
// top flaps slide beside the next row's, turning every second row where that is needed.

#include "core/box/box_style.h"
#include "core/imposition/copy_layout.h"
#include "core/imposition/imposition_types.h"

namespace tessavir {

// Which plate of a two-piece joint is selected (版1 or 版2).
enum class Plate { None, One, Two };

// Everything a layout worker reads.
struct LayoutRequest {
    BoxStyle style = BoxStyle::TuckTopLockBottom;
    BoxDimensions dims;  // with 展开长/展开宽 as unfoldedLength/unfoldedWidth
    ImpositionParams params;
    bool twoPiece = false;  // 两片接
    Plate plate = Plate::One;
    // False when only the block's extents are wanted: rows of copies are measured, not placed
    // (the automatic search measures every count it tries).
    bool placeCopies = true;
};

// The standard across extent of four-panel tubes: ((L + W) × 2 + G) × nx + hg × (nx − 1).
float standardExtentAcross(const BoxDimensions& d, const ImpositionParams& p);

// The method-1 layout of the style. With the two-piece joint on, the styles that allow it lay
// out the selected plate's piece instead (nothing when no plate is selected).
BlockLayout method1Layout(const LayoutRequest& request);

// Styles whose box can be made from two pieces.
bool allowsTwoPiece(BoxStyle style);
// Height of a piece of the two-piece joint, mm (its length is G + L + W).
double pieceHeight(BoxStyle style, const BoxDimensions& d, CopyPiece piece);
// The piece a plate prints; styles 6 and 9 print the same half on both plates.
CopyPiece plateToPiece(BoxStyle style, Plate plate);

}  // namespace tessavir
