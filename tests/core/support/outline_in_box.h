#pragma once
// An outline cut down to a box: what of a copy lies inside the box its size formula gives it.

#include <vector>

#include "core/check/plane_geometry.h"

namespace tessavir::testing {

// The part of `outline` inside 0 <= x <= width, 0 <= y <= height, clipped edge by edge of the
// box. A concave outline may come back with edges running along the box's sides; they enclose no
// area.
inline Outline outlineInBox(const Outline& outline, double width, double height) {
    std::vector<PlanePoint> points = outline.points;
    // Keeps the points on the inner side of one edge of the box: `side(p)` is the signed distance
    // inward, and the point where an edge of the outline crosses is put in.
    auto clip = [&](auto side) {
        std::vector<PlanePoint> kept;
        for (std::size_t i = 0, n = points.size(); i < n; ++i) {
            const PlanePoint p = points[i], q = points[(i + 1) % n];
            const double sp = side(p), sq = side(q);
            if (sp >= 0) kept.push_back(p);
            if ((sp >= 0) != (sq >= 0)) {
                const double t = sp / (sp - sq);
                kept.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
            }
        }
        points = kept;
    };
    clip([](PlanePoint p) { return p.x; });
    clip([&](PlanePoint p) { return width - p.x; });
    clip([](PlanePoint p) { return p.y; });
    clip([&](PlanePoint p) { return height - p.y; });
    return outlineOf(points);
}

}  // namespace tessavir::testing
