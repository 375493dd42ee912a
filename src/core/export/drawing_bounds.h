#pragma once
// The extent of a dieline drawing, in its own coordinates (y downward: top < bottom).

#include "core/export/die_drawing.h"

namespace tessavir {

struct DrawingBounds {
    double left = 0, top = 0, right = 0, bottom = 0;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

// Everything drawn, the labels and the title block taken at their estimated width.
DrawingBounds drawingBounds(const DieDrawing& d);
// The die's rules only: its cuts and creases.
DrawingBounds ruleBounds(const DieDrawing& d);

// The estimated width of a label: a full square per Chinese character, half for others.
double labelWidth(const DieText& t);

}  // namespace tessavir
