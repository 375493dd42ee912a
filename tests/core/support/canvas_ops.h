#pragma once
// Drawing calls looked up on a canvas's display list, as the tests read a drawing back.

#include <cstddef>
#include <string>
#include <vector>

#include "core/box/canvas.h"

namespace tessavir::testing {

std::vector<CanvasOp> opsOfKind(const Canvas& canvas, OpKind kind);
std::size_t countOps(const Canvas& canvas, OpKind kind);
// The first call of the kind between these two points, or null.
const CanvasOp* findOp(const Canvas& canvas, OpKind kind, int x1, int y1, int x2, int y2);
bool hasLine(const Canvas& canvas, int x1, int y1, int x2, int y2, Rgb pen);

// The texts written, in drawing order.
std::vector<const CanvasOp*> textsOn(const Canvas& canvas);
// The last text written at (x, y): the one left readable on top.
const CanvasOp* lastTextAt(const Canvas& canvas, int x, int y);
bool hasText(const Canvas& canvas, const std::string& value);

}  // namespace tessavir::testing
