#pragma once
// How much of the board two outlines both cover.

#include "core/check/plane_geometry.h"

namespace tessavir {

// The area inside both `a` and `b`, with `b` moved by (dx, dy). Edges that run along one another
// or only touch enclose nothing, so outlines that merely meet give 0 (within rounding, far below
// a thousandth of a square unit for outlines of a few thousand units).
double overlapArea(const Outline& a, const Outline& b, double dx, double dy);

}  // namespace tessavir
