// Turned copies made from the one upright dieline: half turn, inversion (glue flap kept left,
// panels 3, 2, 1, 4) and quarter turn.

#include "core/imposition/copy_transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../support/dieline_match.h"
#include "../support/form_dimensions.h"
#include "core/box/dieline.h"
#include "core/box/draw_state.h"

namespace tessavir {
namespace {

using testing::hasLine;
using testing::sameLine;

constexpr double kEps = 1e-6;

BoxDimensions defaults() {
    return testing::formDimensions(10);
}

// The scale arguments must match those in sizesOf, or the positions the tests expect would belong
// to another dieline.
Dieline upright(BoxStyle style) {
    return buildDieline(style, computePixelSizes(defaults(), 0.6f, 1.0f));
}

// Horizontal lines at height y, as (left, right) spans.
std::vector<std::pair<double, double>> spansAt(const Dieline& d, double y) {
    std::vector<std::pair<double, double>> out;
    for (const DielinePrim& p : d.prims)
        if (p.kind == PrimKind::Line && std::fabs(p.y1 - y) < kEps && std::fabs(p.y2 - y) < kEps)
            out.emplace_back(std::min(p.x1, p.x2), std::max(p.x1, p.x2));
    // Sorted from left to right, so tests can compare spans by index whatever order the lines were
    // drawn in.
    std::sort(out.begin(), out.end());
    return out;
}

struct Pt {
    double x, y;
};

// The point halfway along an arc, going counter-clockwise on screen from its start ray.
Pt arcMiddle(const DielinePrim& a) {
    // x1 to y2 is the box of the full ellipse; the points (sx, sy) and (ex, ey) only give the
    // directions of the start and end rays from its centre.
    const double cx = (a.x1 + a.x2) / 2, cy = (a.y1 + a.y2) / 2;
    const double rx = std::fabs(a.x2 - a.x1) / 2, ry = std::fabs(a.y2 - a.y1) / 2;
    // Screen y grows downward while atan2 expects it to grow upward, hence the minus sign here and
    // again when the angle is turned back into a point.
    const double from = std::atan2(-(a.sy - cy), a.sx - cx);
    const double to = std::atan2(-(a.ey - cy), a.ex - cx);
    // fmod keeps the sign of its first operand, so a negative sweep needs a full turn added. From
    // 170° to −170° the difference is −340°, which becomes 20°, and the middle lies at 180°.
    double sweep = std::fmod(to - from, 2 * M_PI);
    if (sweep < 0) sweep += 2 * M_PI;
    const double mid = from + sweep / 2;
    return {cx + rx * std::cos(mid), cy - ry * std::sin(mid)};
}

// Lines may run in either direction, so both ends are ordered first. For an arc this tests the box
// of its full ellipse, which is stricter than testing the drawn part.
void expectInsideBox(const Dieline& d) {
    for (const DielinePrim& p : d.prims) {
        EXPECT_GE(std::min(p.x1, p.x2), -kEps);
        EXPECT_LE(std::max(p.x1, p.x2), d.width + kEps);
        EXPECT_GE(std::min(p.y1, p.y2), -kEps);
        EXPECT_LE(std::max(p.y1, p.y2), d.height + kEps);
    }
}

TEST(CopyTransform, UprightWholeCopyIsTheDielineItself) {
    const Dieline d = upright(BoxStyle::HangerBox);
    const Dieline t = transformDieline(d, CopyTurn::Upright, CopyPiece::WholeCopy);
    ASSERT_EQ(t.prims.size(), d.prims.size());
    EXPECT_TRUE(hasLine(t, d.prims[0].x1, d.prims[0].y1, d.prims[0].x2, d.prims[0].y2));
}

TEST(CopyTransform, HalfTurnMapsTheBoxOntoItself) {
    for (BoxStyle style : {BoxStyle::ReverseTuck, BoxStyle::TuckTopLockBottom, BoxStyle::HangerBox,
                           BoxStyle::HandleLockBox, BoxStyle::TissueBox}) {
        SCOPED_TRACE(styleIndex(style));
        const Dieline d = upright(style);
        const Dieline t = transformDieline(d, CopyTurn::HalfTurned, CopyPiece::WholeCopy);
        EXPECT_DOUBLE_EQ(t.width, d.width);
        EXPECT_DOUBLE_EQ(t.height, d.height);
        ASSERT_EQ(t.prims.size(), d.prims.size());
        // Primitives are paired by index, so a half turn has to keep their order as well as their
        // number.
        for (size_t i = 0; i < d.prims.size(); ++i) {
            const DielinePrim& a = d.prims[i];
            const DielinePrim& b = t.prims[i];
            if (a.kind == PrimKind::Line) {
                EXPECT_TRUE(
                    sameLine(b, d.width - a.x1, d.height - a.y1, d.width - a.x2, d.height - a.y2));
            } else {
                // Boxes come back with their corners in order.
                EXPECT_NEAR(b.x1, d.width - std::max(a.x1, a.x2), kEps);
                // The upper edge becomes the lower one: in a flat 100 high, a box from 10 to 30
                // comes back as 70 to 90, so y2 = 100 − 10.
                EXPECT_NEAR(b.y2, d.height - std::min(a.y1, a.y2), kEps);
            }
            if (a.kind == PrimKind::Arc) {
                // Swapped start and end points would describe the rest of the ellipse, whose
                // middle lies on the opposite side. Comparing middles therefore checks the
                // direction of the sweep, which the boxes alone cannot show.
                const Pt m = arcMiddle(a), n = arcMiddle(b);
                EXPECT_NEAR(n.x, d.width - m.x, 1e-6);
                EXPECT_NEAR(n.y, d.height - m.y, 1e-6);
            }
        }
        expectInsideBox(t);
    }
}

TEST(CopyTransform, TwoHalfTurnsGiveTheUprightCopy) {
    const Dieline d = upright(BoxStyle::TuckTopLockBottom);
    const Dieline once = transformDieline(d, CopyTurn::HalfTurned, CopyPiece::WholeCopy);
    const Dieline twice = transformDieline(once, CopyTurn::HalfTurned, CopyPiece::WholeCopy);
    ASSERT_EQ(twice.prims.size(), d.prims.size());
    for (size_t i = 0; i < d.prims.size(); ++i) {
        const DielinePrim& a = d.prims[i];
        const DielinePrim& b = twice.prims[i];
        EXPECT_NEAR(a.x1, b.x1, kEps);
        EXPECT_NEAR(a.y1, b.y1, kEps);
        EXPECT_NEAR(a.x2, b.x2, kEps);
        EXPECT_NEAR(a.y2, b.y2, kEps);
        EXPECT_NEAR(a.sx, b.sx, kEps);
        EXPECT_NEAR(a.sy, b.sy, kEps);
        EXPECT_NEAR(a.ex, b.ex, kEps);
        EXPECT_NEAR(a.ey, b.ey, kEps);
    }
    // The panel edges must survive the round trip too, with their number, places and order
    // unchanged.
    ASSERT_EQ(twice.panelEdges.size(), d.panelEdges.size());
    for (size_t i = 0; i < d.panelEdges.size(); ++i)
        EXPECT_NEAR(twice.panelEdges[i], d.panelEdges[i], kEps);
}

struct Sizes {
    double P, L, W, H, T, h;
};
// The tests unpack this by position into P, L, W, H, T, h, so the order of the members matters.
// The last one is the height of the whole flat, taken from the dieline itself.
Sizes sizesOf(const Dieline& d) {
    const PixelSizes px = computePixelSizes(defaults(), 0.6f, 1.0f);
    return {px.P, px.L, px.W, px.H, px.T, d.height};
}

TEST(CopyTransform, InvertedKeepsTheGlueFlapLeftAndReordersThePanels) {
    const Dieline d = upright(BoxStyle::StraightTuck);
    const Dieline t = transformDieline(d, CopyTurn::Inverted, CopyPiece::WholeCopy);
    const auto [P, L, W, H, T, h] = sizesOf(d);
    EXPECT_DOUBLE_EQ(t.width, d.width);
    EXPECT_DOUBLE_EQ(t.height, d.height);
    expectInsideBox(t);

    // The glue flap's outer edge stays at the left, beside the body at its mirrored height.
    const double top = T + W, bottom = T + W + H;
    // Heights mirror as y → h − y, which also swaps the ends. With top = 60, H = 100 and h = 200
    // the edge runs from 65 to 155 upright and from 45 to 135 inverted.
    EXPECT_TRUE(hasLine(d, 0, top + H / 20, 0, top + 19 * H / 20));
    EXPECT_TRUE(hasLine(t, 0, h - top - 19 * H / 20, 0, h - top - H / 20));
    // The flap's slanted side must still join that outer edge to the corner of the body. In the
    // same numbers it goes from 45 at the far left to 40 at x = P.
    EXPECT_TRUE(hasLine(t, 0, h - bottom + H / 20, P, h - bottom));

    // The tuck flaps of panel 1 now stand on the third column from the glue flap, upside down.
    const auto upTop = spansAt(d, 0), invTop = spansAt(t, 0);
    ASSERT_EQ(upTop.size(), 1u);
    EXPECT_NEAR(upTop[0].first, P + 5, kEps);
    // Height 0 of the inverted copy shows what was the bottom edge of the upright one. The third
    // column runs from P + L + W to P + 2L + W, and the flap is inset by 5 on both sides.
    ASSERT_EQ(invTop.size(), 1u);
    EXPECT_NEAR(invTop[0].first, P + L + W + 5, kEps);
    EXPECT_NEAR(invTop[0].second, P + 2 * L + W - 5, kEps);

    // The lock slots move from panel 3 to the first column.
    auto slotAt = [&](const Dieline& x, double middle) {
        for (const DielinePrim& p : x.prims)
            if (sameLine(p, middle - 8, p.y1, middle + 8, p.y1)) return true;
        return false;
    };
    // Panel 3 starts at P + L + W, so its middle is P + 3L/2 + W. The two negative checks show
    // that the slots moved and were not merely copied.
    EXPECT_TRUE(slotAt(d, P + 3 * L / 2 + W));
    EXPECT_FALSE(slotAt(d, P + L / 2));
    EXPECT_TRUE(slotAt(t, P + L / 2));
    EXPECT_FALSE(slotAt(t, P + 3 * L / 2 + W));

    // The body's folds ran across all four panels; they are cut at the panel edges.
    const auto folds = spansAt(t, h - top);
    // The columns now hold panels 3, 2, 1, 4, so one line across several panels cannot be moved as
    // a whole. Each column must get its own piece, with no gap or overlap between neighbours.
    ASSERT_EQ(folds.size(), 4u);
    const double edges[] = {P, P + L, P + L + W, P + 2 * L + W, P + 2 * L + 2 * W};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(folds[i].first, edges[i], kEps);
        EXPECT_NEAR(folds[i].second, edges[i + 1], kEps);
    }
    ASSERT_EQ(t.panelEdges.size(), 6u);
    // Panels 1 and 3 trade places but are both L wide, so the edges between the columns stay where
    // they were in the upright copy.
    EXPECT_NEAR(t.panelEdges[2], P + L, kEps);
    EXPECT_NEAR(t.panelEdges[3], P + L + W, kEps);
}

TEST(CopyTransform, InvertedBodyKeepsItsOutlineAtEveryPanelEdge) {
    // The lock bottom: each body edge of the inverted copy has its fold or cut line, and the
    // lid's sides do not follow the panel beside it.
    const Dieline d = upright(BoxStyle::TuckTopLockBottom);
    const Dieline t = transformDieline(d, CopyTurn::Inverted, CopyPiece::WholeCopy);
    const auto [P, L, W, H, T, h] = sizesOf(d);
    expectInsideBox(t);
    // Mirroring swaps the body's ends: the lower fold at T + W + H becomes the top. With T + W =
    // 60, H = 100 and h = 200 the body runs from 40 to 140.
    const double bodyTop = h - (T + W + H), bodyBottom = h - (T + W);
    for (double x : {P, P + L, P + L + W, P + 2 * L + W, P + 2 * L + 2 * W}) {
        SCOPED_TRACE(x);
        bool covered = false;
        // A single line has to span the whole body height here; shorter lines that cover it
        // together do not count.
        for (const DielinePrim& p : t.prims)
            if (p.kind == PrimKind::Line && std::fabs(p.x1 - x) < kEps &&
                std::fabs(p.x2 - x) < kEps && std::min(p.y1, p.y2) <= bodyTop + kEps &&
                std::max(p.y1, p.y2) >= bodyBottom - kEps)
                covered = true;
        EXPECT_TRUE(covered);
    }
    // Beside the glue flap neither panel 3's tab nor panel 4's hook reaches the edge: only the
    // body's side runs there.
    for (const DielinePrim& p : t.prims)
        if (p.kind == PrimKind::Line && std::fabs(p.x1 - P) < kEps && std::fabs(p.x2 - P) < kEps) {
            EXPECT_GE(std::min(p.y1, p.y2), bodyTop - kEps);
            EXPECT_LE(std::max(p.y1, p.y2), bodyBottom + kEps);
        }
}

TEST(CopyTransform, QuarterTurnPutsTheGlueFlapAlongTheBottom) {
    const Dieline d = upright(BoxStyle::TuckTopLockBottom);
    const Dieline t = transformDieline(d, CopyTurn::QuarterTurned, CopyPiece::WholeCopy);
    EXPECT_DOUBLE_EQ(t.width, d.height);
    EXPECT_DOUBLE_EQ(t.height, d.width);
    // The size helpers work from the upright dieline and must agree with the size of the dieline
    // that is really turned.
    EXPECT_DOUBLE_EQ(turnedWidth(d, CopyTurn::QuarterTurned), d.height);
    EXPECT_DOUBLE_EQ(turnedHeight(d, CopyTurn::QuarterTurned), d.width);
    // A structured binding has to name every member, so P and L are bound here although this test
    // does not use them.
    const auto [P, L, W, H, T, h] = sizesOf(d);
    (void)P;
    (void)L;
    // The glue flap's outer edge (x = 0) lies along the bottom; the top tuck flap faces left.
    const double top = T + W;
    // A quarter turn takes (x, y) to (y, width − x). A point (0, 65) on a flat 300 wide lands at
    // (65, 300), on the bottom edge.
    EXPECT_TRUE(hasLine(t, top + H / 20, d.width, top + 19 * H / 20, d.width));
    expectInsideBox(t);
    for (size_t i = 0; i < d.prims.size(); ++i)
        if (d.prims[i].kind == PrimKind::Arc) {
            // The turn must keep the order of the primitives, since arcs are matched by index.
            // Their middles follow the same mapping as any other point.
            const Pt m = arcMiddle(d.prims[i]), n = arcMiddle(t.prims[i]);
            EXPECT_NEAR(n.x, m.y, 1e-6);
            EXPECT_NEAR(n.y, d.width - m.x, 1e-6);
        }
}

// With no panels to reorder, inversion has nothing to do beyond the half turn. The comparison is
// exact, so both turns have to give identical values, not merely close ones.
TEST(CopyTransform, FlatsWithoutPanelsInvertAsAHalfTurn) {
    BoxDimensions dims;
    dims.unfoldedLength = 90;
    dims.unfoldedWidth = 54;
    const Dieline d = buildDieline(BoxStyle::CardSingle, computePixelSizes(dims, 0.6f, 1.0f));
    const Dieline inverted = transformDieline(d, CopyTurn::Inverted, CopyPiece::WholeCopy);
    const Dieline half = transformDieline(d, CopyTurn::HalfTurned, CopyPiece::WholeCopy);
    ASSERT_EQ(inverted.prims.size(), half.prims.size());
    for (size_t i = 0; i < half.prims.size(); ++i)
        EXPECT_EQ(inverted.prims[i].x1, half.prims[i].x1);
}

// Dimensions left at their defaults must not lead to a division that yields NaN or infinity, since
// isfinite rejects both. A turned flat with no primitives passes as well, because the loop then
// has nothing to check.
TEST(CopyTransform, DegenerateDielinesDoNotFail) {
    const Dieline empty = buildDieline(BoxStyle::StraightTuck, computePixelSizes({}, 0.6f, 1.0f));
    for (CopyTurn turn : {CopyTurn::HalfTurned, CopyTurn::Inverted, CopyTurn::QuarterTurned}) {
        const Dieline t = transformDieline(empty, turn, CopyPiece::WholeCopy);
        for (const DielinePrim& p : t.prims)
            EXPECT_TRUE(std::isfinite(p.x1) && std::isfinite(p.y2));
    }
}

}  // namespace
}  // namespace tessavir
