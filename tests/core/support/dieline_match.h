#pragma once
// Dieline primitives compared as drawn: within a millionth of a pixel, a line either way round.

#include "core/box/dieline.h"

namespace tessavir::testing {

// Whether b is a moved by (dx, dy).
bool samePrim(const DielinePrim& a, const DielinePrim& b, double dx, double dy);
bool hasPrim(const Dieline& d, const DielinePrim& p, double dx, double dy);

bool sameLine(const DielinePrim& p, double x1, double y1, double x2, double y2);
bool hasLine(const Dieline& d, double x1, double y1, double x2, double y2);

}  // namespace tessavir::testing
