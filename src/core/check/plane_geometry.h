#pragma once
// Points, segments and closed outlines in the plane, in the unit of the dieline they come from.

#include <vector>

namespace tessavir {

struct PlanePoint {
    double x = 0, y = 0;
};

struct PlaneSegment {
    PlanePoint a, b;
};

// A closed outline: the last point joins the first. Its box is kept beside it, since every
// comparison of two outlines starts by asking whether their boxes meet.
struct Outline {
    std::vector<PlanePoint> points;
    double left = 0, top = 0, right = 0, bottom = 0;
};

// An outline of these points with its box.
Outline outlineOf(std::vector<PlanePoint> points);

// The enclosed area, counting each point inside once (the sign of the winding is dropped).
double outlineArea(const Outline& outline);

}  // namespace tessavir
