#pragma once
// Drawing on 画板1 inside the imposition frame only: a paper or a roll piece larger than the
// frame is cut off at its lines instead of running over the rulers, legends and notes around it.

#include "core/box/canvas.h"

namespace tessavir {

// The part of a line that lies inside the frame (its lines included); nothing when none does.
void drawLineInFrame(Canvas& canvas, double x1, double y1, double x2, double y2);

// A rectangle's outline as far as it lies inside the frame: the rectangle itself when all of it
// does, otherwise those pieces of its sides that do.
void drawRectInFrame(Canvas& canvas, double x1, double y1, double x2, double y2);

// Where the sheet canvas 画板 may show on 画板1: inside the frame's lines.
PixelArea frameInside();

}  // namespace tessavir
