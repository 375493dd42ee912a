// The board two outlines share: none where they only touch or share an edge, the common part
// where they overlap, whatever their shapes.

#include "core/check/outline_overlap.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessavir {
namespace {

Outline rect(double x, double y, double w, double h) {
    return outlineOf({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

// A comb of `teeth` teeth 1 wide and 4 long, 1 apart, on a spine 1 high; its teeth point up, or
// down when `down`.
Outline comb(int teeth, bool down) {
    std::vector<PlanePoint> p = {{0, 5}};
    for (int k = 0; k < teeth; ++k) {
        p.push_back({2.0 * k, 0});
        p.push_back({2.0 * k + 1, 0});
        p.push_back({2.0 * k + 1, 4});
        if (k + 1 < teeth) p.push_back({2.0 * k + 2, 4});
    }
    p.push_back({2.0 * teeth - 1, 5});
    if (down)
        for (PlanePoint& q : p) q.y = 5 - q.y;
    return outlineOf(p);
}

struct OverlapCase {
    const char* name;
    Outline a, b;
    double dx, dy;
    double area;
};

TEST(OutlineOverlap, CommonBoard) {
    const Outline triangle = outlineOf({{0, 0}, {10, 0}, {0, 10}});
    const OverlapCase cases[] = {
        {"apart", rect(0, 0, 10, 10), rect(0, 0, 10, 10), 20, 0, 0},
        {"sharing an edge", rect(0, 0, 10, 10), rect(0, 0, 10, 10), 10, 0, 0},
        {"sharing a corner", rect(0, 0, 10, 10), rect(0, 0, 10, 10), 10, 10, 0},
        {"on one another", rect(0, 0, 10, 10), rect(0, 0, 10, 10), 0, 0, 100},
        {"half over", rect(0, 0, 10, 10), rect(0, 0, 10, 10), 5, 0, 50},
        {"a corner over", rect(0, 0, 10, 10), rect(0, 0, 10, 10), 7, -6, 12},
        {"one inside the other", rect(0, 0, 10, 10), rect(0, 0, 2, 3), 4, 4, 6},
        {"a triangle over a square, edges crossing", rect(0, 0, 10, 10), triangle, 3, 3, 41},
        {"a triangle on its mirror: a diamond", triangle, outlineOf({{0, 0}, {10, 0}, {10, 10}}), 0,
         0, 25},
        {"combs interleaved: every tooth beside another", comb(4, false), comb(4, true), 1, -1, 0},
        {"combs interleaved a little too far", comb(4, false), comb(4, true), 1.5, -1, 3 * 2},
        {"a box moved along the edge of another", rect(0, 0, 10, 10), rect(0, 0, 3, 10), 10, 4, 0},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(overlapArea(c.a, c.b, c.dx, c.dy), c.area, 1e-9);
        EXPECT_NEAR(overlapArea(c.b, c.a, -c.dx, -c.dy), c.area, 1e-9);
    }
}

TEST(OutlineOverlap, RoundingStaysFarBelowAHundredthOfASquareMillimetre) {
    // Copies a sheet's width apart meeting along an edge computed by different sums.
    const Outline a = rect(0.1, 0.2, 555.3, 330.7);
    const Outline b = rect(0, 0, 555.3, 330.7);
    EXPECT_LT(overlapArea(a, b, 0.1 + 555.3, 0.2 + 330.7 / 3), 1e-6);
}

TEST(OutlineOverlap, EmptyOutlinesShareNothing) {
    EXPECT_EQ(overlapArea(Outline{}, rect(0, 0, 1, 1), 0, 0), 0);
    EXPECT_EQ(overlapArea(rect(0, 0, 1, 1), Outline{}, 0, 0), 0);
}

}  // namespace
}  // namespace tessavir
