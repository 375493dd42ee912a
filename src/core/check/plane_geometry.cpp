#include "core/check/plane_geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tessavir {

Outline outlineOf(std::vector<PlanePoint> points) {
    Outline o;
    o.points = std::move(points);
    if (o.points.empty()) return o;
    o.left = o.right = o.points.front().x;
    o.top = o.bottom = o.points.front().y;
    for (const PlanePoint& p : o.points) {
        o.left = std::min(o.left, p.x);
        o.right = std::max(o.right, p.x);
        o.top = std::min(o.top, p.y);
        o.bottom = std::max(o.bottom, p.y);
    }
    return o;
}

double outlineArea(const Outline& outline) {
    const std::vector<PlanePoint>& p = outline.points;
    double twice = 0;
    for (std::size_t i = 0, n = p.size(); i < n; ++i) {
        const PlanePoint& a = p[i];
        const PlanePoint& b = p[(i + 1) % n];
        // Relative to the box corner, so that a copy far out on the sheet loses no digits.
        twice +=
            (a.x - outline.left) * (b.y - outline.top) - (b.x - outline.left) * (a.y - outline.top);
    }
    return std::fabs(twice) / 2;
}

}  // namespace tessavir
