#pragma once
// What the die maker's drawing says in words: each dimension mark's name as the dimension fields
// caption it with its value in millimetres as the fields show it ("盒长 120"), and a title block
// under the drawing with the style, the box's size and the flat's size.

#include <vector>

#include "core/box/box_style.h"
#include "core/box/dimension_marks.h"
#include "core/export/die_drawing.h"

namespace tessavir {

// The caption of the dimension field a mark names; the 锁舌 field is captioned as the style says.
std::string markedFieldCaption(MarkedField field, BoxStyle style);

// The labels of the marks for a flat `flatWidth` wide. A top label is centred over its mark,
// side labels stand outside the marks' ticks, so that no value runs into the flat; a label that
// would overlap the one before it on its side moves further out.
std::vector<DieText> dieLabels(const MarkSpec& marks, BoxStyle style, const BoxDimensions& dims,
                               double flatWidth);

// The title block's lines, top to bottom, left-aligned at `topLeft`.
std::vector<DieText> dieTitleBlock(BoxStyle style, const BoxDimensions& dims, double flatWidth,
                                   double flatHeight, DiePoint topLeft);

}  // namespace tessavir
