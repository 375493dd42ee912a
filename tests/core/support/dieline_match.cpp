#include "dieline_match.h"

#include <algorithm>
#include <cmath>

namespace tessavir::testing {
namespace {

constexpr double kEps = 1e-6;

bool near(double u, double v) {
    return std::fabs(u - v) < kEps;
}

}  // namespace

bool samePrim(const DielinePrim& a, const DielinePrim& b, double dx, double dy) {
    if (a.kind != b.kind) return false;
    const bool ends = near(a.x1 + dx, b.x1) && near(a.y1 + dy, b.y1) && near(a.x2 + dx, b.x2) &&
                      near(a.y2 + dy, b.y2);
    const bool reversed = a.kind == PrimKind::Line && near(a.x1 + dx, b.x2) &&
                          near(a.y1 + dy, b.y2) && near(a.x2 + dx, b.x1) && near(a.y2 + dy, b.y1);
    return ends || reversed;
}

bool hasPrim(const Dieline& d, const DielinePrim& p, double dx, double dy) {
    return std::any_of(d.prims.begin(), d.prims.end(),
                       [&](const DielinePrim& q) { return samePrim(p, q, dx, dy); });
}

bool sameLine(const DielinePrim& p, double x1, double y1, double x2, double y2) {
    return samePrim({PrimKind::Line, x1, y1, x2, y2}, p, 0, 0);
}

bool hasLine(const Dieline& d, double x1, double y1, double x2, double y2) {
    return hasPrim(d, {PrimKind::Line, x1, y1, x2, y2}, 0, 0);
}

}  // namespace tessavir::testing
