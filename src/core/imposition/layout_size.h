#pragma once
// Whether a layout makes a sheet at all. A flat, a block or a sheet with a side of zero or less
// (sizes typed or pasted as 0 or negative) gives no imposition: such a layout shows no result.

#include "core/box/box_style.h"
#include "core/imposition/copy_layout.h"
#include "core/imposition/imposition_types.h"

namespace tessavir {

// The flat of one copy: its unfolded length and width (computed, or typed for the styles given
// by their flat) are above zero.
bool flatHasSize(BoxStyle style, const BoxDimensions& dims);

// The flat, the block of copies and the sheet placed around it all have a length and a width
// above zero.
bool layoutHasSize(BoxStyle style, const BoxDimensions& dims, const BlockLayout& block,
                   const ImpositionParams& params, bool workAndTurn);

}  // namespace tessavir
