// The outer edge of a drawing made of segments: lines meeting end to end, in the middle, crossing,
// doubled, hanging outward or inward, and parts that touch nothing.

#include "core/check/outer_boundary.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace tessavir {
namespace {

constexpr double kSnap = 1e-7;

using Segments = std::vector<PlaneSegment>;

Segments square(double x, double y, double size) {
    return {{{x, y}, {x + size, y}},
            {{x + size, y}, {x + size, y + size}},
            {{x + size, y + size}, {x, y + size}},
            {{x, y + size}, {x, y}}};
}

Segments operator+(Segments a, const Segments& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct BoundaryCase {
    const char* name;
    Segments segments;
    double area;
    double left, top, right, bottom;
};

TEST(OuterBoundary, FollowsTheOutermostLines) {
    const BoundaryCase cases[] = {
        {"a square", square(0, 0, 10), 100, 0, 0, 10, 10},
        {"lines drawn twice and in pieces",
         square(0, 0, 10) + Segments{{{0, 0}, {4, 0}}, {{4, 0}, {10, 0}}, {{10, 10}, {10, 0}}}, 100,
         0, 0, 10, 10},
        {"folds across the inside, meeting the sides in their middles",
         square(0, 0, 10) + Segments{{{0, 5}, {10, 5}}, {{5, 0}, {5, 10}}}, 100, 0, 0, 10, 10},
        {"an edge running on past the corner and a slit into the inside",
         square(0, 0, 10) + Segments{{{10, 0}, {14, 0}}, {{0, 5}, {3, 5}}}, 100, 0, 0, 10, 10},
        {"a hole and a stray line apart from it",
         square(0, 0, 10) + square(3, 3, 2) + Segments{{{20, 20}, {25, 20}}}, 100, 0, 0, 10, 10},
        {"a notch cut into an edge: a flap beside a clearance",
         Segments{{{0, 0}, {4, 0}},
                  {{4, 0}, {4, 3}},
                  {{4, 3}, {6, 3}},
                  {{6, 3}, {6, 0}},
                  {{6, 0}, {10, 0}},
                  {{10, 0}, {10, 10}},
                  {{10, 10}, {0, 10}},
                  {{0, 10}, {0, 0}}},
         94, 0, 0, 10, 10},
        {"a slot reaching past the edge counts with the board: the knife runs there",
         square(0, 0, 10) + Segments{{{4, -2}, {6, -2}}, {{4, -2}, {4, 2}}, {{6, -2}, {6, 2}}}, 104,
         0, -2, 10, 10},
        {"two shapes crossing each other", square(0, 0, 10) + square(5, 5, 10), 175, 0, 0, 15, 15},
        {"an L made of lines that cross at its corners",
         Segments{{{-1, 0}, {11, 0}},
                  {{10, -1}, {10, 5}},
                  {{11, 5}, {4, 5}},
                  {{5, 4}, {5, 10}},
                  {{5, 10}, {0, 10}},
                  {{0, 11}, {0, -1}}},
         75, 0, 0, 10, 10},
        {"the larger of two parts that do not touch", square(0, 0, 2) + square(5, 0, 10), 100, 5, 0,
         15, 10},
    };
    for (const BoundaryCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Outline o = outerBoundary(c.segments, kSnap);
        EXPECT_NEAR(outlineArea(o), c.area, 1e-9);
        EXPECT_DOUBLE_EQ(o.left, c.left);
        EXPECT_DOUBLE_EQ(o.top, c.top);
        EXPECT_DOUBLE_EQ(o.right, c.right);
        EXPECT_DOUBLE_EQ(o.bottom, c.bottom);
    }
}

TEST(OuterBoundary, EndsThatMissByLessThanTheSnapMeet) {
    Segments s = square(0, 0, 10);
    s[1].a = {10 + 0.3 * kSnap, -0.2 * kSnap};
    s[2].b = {0.1 * kSnap, 10 - 0.4 * kSnap};
    EXPECT_NEAR(outlineArea(outerBoundary(s, kSnap)), 100, 1e-5);
}

TEST(OuterBoundary, NothingToGoRound) {
    const Segments cases[] = {
        {},
        {{{0, 0}, {5, 0}}},
        {{{0, 0}, {5, 0}}, {{5, 0}, {5, 5}}},
        {{{0, 0}, {0, 0}}},
        {{{0, 0}, {5, 0}}, {{5, 0}, {std::numeric_limits<double>::infinity(), 5}}},
    };
    for (const Segments& s : cases) {
        const Outline o = outerBoundary(s, kSnap);
        EXPECT_EQ(outlineArea(o), 0);
    }
    EXPECT_TRUE(outerBoundary(square(0, 0, 10), 0).points.empty());
}

}  // namespace
}  // namespace tessavir
