#pragma once
// Whether a layout makes a sheet at all. A flat, a block or a sheet with a side of zero or less
// (sizes typed or pasted as 0 or negative) gives no imposition: such a layout shows no result.

#include "core/box/box_style.h"
#include "core/imposition/copy_layout.h"
#include "core/imposition/imposition_types.h"

namespace tessavir {

// The box and its flat have a size: the styles computed from a box need its length, width and
// height above zero (an empty field reads as 0), and every flat, computed or typed, needs its
// unfolded length and width above zero. The flaps may be 0 by design (锁舌 0 is no lock tongue).
bool flatHasSize(BoxStyle style, const BoxDimensions& dims);

// The flat, the block of copies and the sheet placed around it all have a length and a width
// above zero.
bool layoutHasSize(BoxStyle style, const BoxDimensions& dims, const BlockLayout& block,
                   const ImpositionParams& params, bool workAndTurn);

}  // namespace tessavir
