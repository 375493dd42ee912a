/*
 * Pins down the geometry, call order and dimension marks of the three tuck-end box styles. Box
 * dimensions in millimetres are turned into a draw state with pixel sizes, and the outline and
 * then the marks are drawn on a canvas that records each call. Tests of what appears on screen
 * compare the recorded whole-pixel operations, while tests of exact geometry call buildDieline and
 * compare its unrounded primitives. Both kinds address calls by fixed zero-based index, so
 * inserting or reordering a call in the drawing code shifts the expectations of many tests at
 * once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../support/form_dimensions.h"
#include "../support/single_copy_state.h"
#include "core/box/canvas.h"
#include "core/box/dieline.h"
#include "core/box/draw_state.h"

namespace tessavir {
namespace {

// The form's dimensions at start-up (style 2 keeps 底高 75 and 锁舌 0 on selection).
using testing::formDimensions;

// Computes the size of the unfolded flat, from which the shared helper sets the scale and origin.
// With the form's defaults the width is 15 + 300 + 240 = 555 mm. The height is 2·15 + 240 + 120 =
// 390 mm for the two-tuck styles and 15 + 120 + 120 + 75 = 330 mm for the lock bottom, whose
// bottom flap takes the place of the lower width and tuck.
DrawState singleCopyState(BoxStyle style, const BoxDimensions& d) {
    const double lu = d.glue + 2 * d.length + 2 * d.width;
    const double wu = style == BoxStyle::TuckTopLockBottom ? d.tuck + d.width + d.height + d.bottom
                                                           : 2 * d.tuck + 2 * d.width + d.height;
    DrawState st = testing::singleCopyState(lu, wu);
    // The pixel sizes depend on the scale and zoom, so they can be computed only after the helper
    // has filled those in.
    st.px = computePixelSizes(d, st.drawScale, st.drawZoom);
    return st;
}

// The pixel sizes widened to double, as the dieline adds them (float sums would round).
struct Sizes {
    // The order of these fields must match the list in sizesOf, which fills them by position. Two
    // swapped doubles would still compile and quietly give wrong expectations.
    double P, L, W, H, T, I, K, B, F, g, d;
    int n;
};
Sizes sizesOf(const PixelSizes& p) {
    return {p.P, p.L, p.W, p.H, p.T, p.I, p.K, p.B, p.F, p.g, p.d, p.n};
}

// Keeps the state beside the canvas so that a test can derive expected positions from the same
// origin and pixel sizes the drawing used. Operations from dielineOps to the end of the list are
// the marks.
struct View {
    DrawState state;
    Canvas canvas;
    size_t dielineOps = 0;  // ops before the marks
};

View drawView(BoxStyle style, const BoxDimensions& d) {
    View v;
    v.state = singleCopyState(style, d);
    drawDieline(v.canvas, v.state, style, d);
    // The count has to be taken between the two draw calls, because the canvas holds a single list
    // and the tests split outline from marks by this index alone.
    v.dielineOps = v.canvas.ops().size();
    drawDimensionMarks(v.canvas, v.state, style);
    return v;
}

// Default dimensions except for the lock tongue. Its length does not enter the flat's size, so
// scale and origin stay the same as without it.
BoxDimensions withLock(double lock) {
    return formDimensions(lock);
}

// --- The start-up view -------------------------------------------------------------------

TEST(TuckEndStartUpView, LockBottomBoxSitsWhereTheUserFirstSeesIt) {
    const View v = drawView(BoxStyle::TuckTopLockBottom, formDimensions());
    EXPECT_FLOAT_EQ(v.state.originX, 50);
    EXPECT_NEAR(v.state.originY, 135.1, 0.05);
    const auto& ops = v.canvas.ops();
    // The assertion must stop the test here, since the fixed indexes below would read past the end
    // of a shorter list.
    ASSERT_EQ(v.dielineOps, 40u);

    // The edge is shortened by the 5-pixel corner radius at each end. It runs from 50 + 11.35 + 5
    // = 66.35 to 50 + 11.35 + 113.51 - 5 = 169.86, recorded as 66 and 169, so coordinates are
    // truncated and not rounded.
    const CanvasOp& tuckEdge = ops[0];
    EXPECT_EQ(tuckEdge.kind, OpKind::Line);
    EXPECT_EQ(tuckEdge.x1, 66);
    EXPECT_EQ(tuckEdge.y1, 135);
    EXPECT_EQ(tuckEdge.x2, 169);
    EXPECT_EQ(tuckEdge.y2, 135);

    // The fold lies one tuck flap and one panel width below the top, at 135.1 + 11.35 + 90.81,
    // about 237.3. The body height of 90.81 then puts the bottom fold at about 328.1. This style
    // has two corner arcs fewer than the others, so its folds come two indexes earlier than their
    // 6 and 7.
    const CanvasOp& topFold = ops[4];
    EXPECT_EQ(topFold.y1, 237);
    EXPECT_EQ(topFold.y2, 237);
    const CanvasOp& bottomFold = ops[5];
    EXPECT_EQ(bottomFold.y1, 328);
    EXPECT_EQ(bottomFold.y2, 328);
    EXPECT_EQ(bottomFold.x2, 470);  // the folds run across all four panels
    const CanvasOp& panel1FlapEdge = ops[24];
    // The bottom fold plus the bottom height, 328.1 + 56.8 = 384.9, truncated to 384.
    EXPECT_EQ(panel1FlapEdge.y1, 384);
    EXPECT_EQ(panel1FlapEdge.x1, 61);  // starts at panel 1's left edge
    const CanvasOp& bodyRight = ops[19];
    EXPECT_EQ(bodyRight.x1, 470);
    EXPECT_EQ(bodyRight.x2, 470);
    EXPECT_EQ(bodyRight.y1, 237);
    EXPECT_EQ(bodyRight.y2, 328);
}

TEST(TuckEndStartUpView, LockBottomValuesFollowTheDefaultBottomHeight) {
    const View v = drawView(BoxStyle::TuckTopLockBottom, formDimensions());
    const Sizes px = sizesOf(v.state.px);
    EXPECT_NEAR(px.B, 56.76, 0.01);
    EXPECT_NEAR(px.L, 113.51, 0.01);
    EXPECT_NEAR(px.g, px.L / 5, 1e-4);
    EXPECT_EQ(px.n, 4);
    // The hook step equals the inset here because the bottom is deep enough: B - g is about 34,
    // more than the 22.7 of g. InsetAndDepthFollowTheBottomHeight covers the cases where the step
    // shrinks.
    EXPECT_FLOAT_EQ(px.d, px.g);
    EXPECT_NEAR(px.W, 90.81, 0.01);
    EXPECT_NEAR(px.F, 6.81, 0.01);
}

// --- Lock slots and the right-side marks ---------------------------------------------------

TEST(TuckEndLockSlots, WithoutLockTongueTheSlotsCollapseOntoTheFolds) {
    // A lock tongue of 0 makes K zero, so both long sides of a slot land on the fold and the short
    // sides lose their length. The calls are still issued, which keeps the total at 38 and the
    // indexes stable.
    for (BoxStyle style : {BoxStyle::ReverseTuck, BoxStyle::StraightTuck}) {
        const View v = drawView(style, formDimensions());
        const auto& ops = v.canvas.ops();
        ASSERT_EQ(v.dielineOps, 38u);
        const int topFoldY = ops[6].y1;
        const int bottomFoldY = ops[7].y1;
        // Long sides: 16-pixel strokes on the folds; short sides: single points.
        for (size_t i : {30u, 31u}) {
            EXPECT_EQ(ops[i].y1, topFoldY) << i;
            EXPECT_EQ(ops[i].x2 - ops[i].x1, 16) << i;
        }
        for (size_t i : {32u, 33u}) {
            EXPECT_EQ(ops[i].y1, bottomFoldY) << i;
            EXPECT_EQ(ops[i].x2 - ops[i].x1, 16) << i;
        }
        for (size_t i = 34; i < 38; ++i) EXPECT_EQ(ops[i].y1, ops[i].y2) << i;

        // The flat ends at 50 + 420 = 470, and the marks for the lock tongue are the ones that
        // stand to the right of it. Without a tongue neither those lines nor their label may
        // appear.
        for (size_t i = v.dielineOps; i < ops.size(); ++i) {
            EXPECT_NE(ops[i].text, "锁舌");
            EXPECT_LT(ops[i].x1, 470) << "no mark beyond the flat's right edge, op " << i;
        }
    }
}

// Each slot sits on the panel opposite the tuck flap at its end of the box. The top flap hangs on
// panel 1, so the top slot is on panel 3 for both styles; the bottom slot moves to whichever of
// panels 1 and 3 has no bottom tuck flap.
TEST(TuckEndLockSlots, SlotsSitMidPanelOnTheRightFolds) {
    struct Case {
        BoxStyle style;
        double a, b;  // the bottom slot's middle lies at P + a·L + b·W
    };
    const Case cases[] = {
        {BoxStyle::ReverseTuck, 0.5, 0},   // middle of panel 1
        {BoxStyle::StraightTuck, 1.5, 1},  // middle of panel 3
    };
    for (const Case& c : cases) {
        const BoxDimensions d = withLock(10);
        const View v = drawView(c.style, d);
        const Sizes px = sizesOf(v.state.px);
        const Dieline dl = buildDieline(c.style, v.state.px);
        // The middle of panel 3: glue flap, panel 1, panel 2 and half a length, 11.35 + 113.51 +
        // 90.81 + 56.76 = 272.43. The slot is 16 pixels wide whatever the scale, so its long sides
        // run from 264.43 to 280.43.
        const double topMiddle = px.P + 1.5 * px.L + px.W;
        const double bottomMiddle = px.P + c.a * px.L + c.b * px.W;
        const double topFold = px.T + px.W, bottomFold = px.T + px.W + px.H;
        // Top slot: long sides 30, 31; short sides 34, 35.
        EXPECT_DOUBLE_EQ(dl.prims[30].x1, topMiddle - 8);
        EXPECT_DOUBLE_EQ(dl.prims[30].x2, topMiddle + 8);
        EXPECT_DOUBLE_EQ(dl.prims[30].y1, topFold - px.K);
        EXPECT_DOUBLE_EQ(dl.prims[31].y1, topFold + px.K);
        EXPECT_DOUBLE_EQ(dl.prims[34].x1, topMiddle - 8);
        EXPECT_DOUBLE_EQ(dl.prims[35].x1, topMiddle + 8);
        // Bottom slot: long sides 32 (lower first), 33; short sides 36, 37.
        EXPECT_DOUBLE_EQ(dl.prims[32].x1, bottomMiddle - 8);
        EXPECT_DOUBLE_EQ(dl.prims[32].y1, bottomFold + px.K);
        EXPECT_DOUBLE_EQ(dl.prims[33].y1, bottomFold - px.K);
        EXPECT_DOUBLE_EQ(dl.prims[36].x1, bottomMiddle - 8);
        EXPECT_DOUBLE_EQ(dl.prims[36].y1, bottomFold - px.K);
        EXPECT_DOUBLE_EQ(dl.prims[36].y2, bottomFold + px.K);
        EXPECT_DOUBLE_EQ(dl.prims[37].x1, bottomMiddle + 8);
    }
}

TEST(TuckEndMarks, LockTongueGetsRightSideMarksBeyondTheFlat) {
    for (BoxStyle style :
         {BoxStyle::ReverseTuck, BoxStyle::StraightTuck, BoxStyle::TuckTopLockBottom}) {
        const View v = drawView(style, withLock(10));
        const auto& ops = v.canvas.ops();
        const double x0 = v.state.originX, y0 = v.state.originY;
        const Sizes px = sizesOf(v.state.px);
        // Collects the lines of the lock tongue mark by position. With an origin of 50 the
        // threshold is 510, well to the right of the flat's edge at 470, so no other mark passes
        // the filter.
        std::vector<CanvasOp> right;
        for (size_t i = v.dielineOps; i < ops.size(); ++i)
            if (ops[i].kind == OpKind::Line && ops[i].x1 >= toPixel(560 - x0))
                right.push_back(ops[i]);
        ASSERT_EQ(right.size(), 3u);
        // The tongue is measured upwards from the top fold. With the lock bottom's origin, 10 mm
        // gives K = 7.57, so the mark runs from about 229.7 to 237.3, that is from pixel 229 to
        // 237.
        const int lockTop = toPixel(y0 + px.T + px.W - px.K), fold = toPixel(y0 + px.T + px.W);
        EXPECT_EQ(right[0].x1, toPixel(560 - x0));
        EXPECT_EQ(right[0].x2, toPixel(570 - x0));
        EXPECT_EQ(right[0].y1, lockTop);
        EXPECT_EQ(right[1].y1, fold);
        EXPECT_EQ(right[2].x1, toPixel(565 - x0));
        EXPECT_EQ(right[2].y1, lockTop);
        EXPECT_EQ(right[2].y2, fold);
        EXPECT_EQ(right[0].pen, kOrange);

        // Labels are drawn after all mark lines and this one comes last among them, so it is the
        // final operation on the canvas.
        const CanvasOp& label = ops.back();
        EXPECT_EQ(label.text, "锁舌");
        EXPECT_EQ(label.x1, toPixel(535 - x0));
        EXPECT_EQ(label.y1, toPixel(y0 + px.T + px.W - px.K / 2 - 5));
        EXPECT_EQ(label.pen, kGrey);
    }
}

TEST(TuckEndMarks, LabelsNameTheSpansTheyStandBeside) {
    struct Case {
        BoxStyle style;
        std::vector<std::string> labels;
        // Number of short strokes that begin 50 pixels left of the flat. The lock bottom has one
        // more, for the lower end of its bottom height.
        size_t leftTicks;
    };
    const Case cases[] = {
        {BoxStyle::ReverseTuck, {"粘位", "盒长", "盒宽", "插舌", "内舌", "盒高"}, 5},
        {BoxStyle::StraightTuck, {"粘位", "盒长", "盒宽", "插舌", "内舌", "盒高"}, 5},
        {BoxStyle::TuckTopLockBottom, {"粘位", "盒长", "盒宽", "插舌", "内舌", "盒高", "底高"}, 6},
    };
    for (const Case& c : cases) {
        const View v = drawView(c.style, formDimensions());
        const auto& ops = v.canvas.ops();
        const double x0 = v.state.originX, y0 = v.state.originY;
        const Sizes px = sizesOf(v.state.px);
        std::vector<std::string> texts;
        size_t leftTicks = 0;
        for (size_t i = v.dielineOps; i < ops.size(); ++i) {
            if (ops[i].kind == OpKind::Text) texts.push_back(ops[i].text);
            if (ops[i].kind == OpKind::Line && ops[i].x1 == toPixel(x0 - 50)) ++leftTicks;
        }
        EXPECT_EQ(texts, c.labels);
        EXPECT_EQ(leftTicks, c.leftTicks);

        // Top labels centred over their spans; left labels beside theirs.
        const size_t firstLabel = ops.size() - c.labels.size();
        EXPECT_EQ(ops[firstLabel + 1].x1, toPixel(x0 + px.P + px.L / 2 - 11));
        EXPECT_EQ(ops[firstLabel + 1].y1, toPixel(y0 - 35));
        EXPECT_EQ(ops[firstLabel + 5].x1, toPixel(x0 - 35));
        EXPECT_EQ(ops[firstLabel + 5].y1, toPixel(y0 + px.T + px.W + px.H / 2 - 5));

        // The top dimension line ends at the right edge of panel 2.
        const CanvasOp& topLine = ops[v.dielineOps + 4];
        EXPECT_EQ(topLine.y1, toPixel(y0 - 45));
        EXPECT_EQ(topLine.x2, toPixel(x0 + px.P + px.L + px.W));
        // The last left line covers the body, or for the lock bottom the body and the bottom.
        const double bodyEnd = px.T + px.W + px.H + (c.labels.size() == 7 ? px.B : 0);
        // Skips the five top operations, then the left ticks, whose number depends on the style,
        // and takes the third of the left dimension lines.
        const CanvasOp& bodyLine = ops[v.dielineOps + 5 + c.leftTicks + 2];
        EXPECT_EQ(bodyLine.x1, toPixel(x0 - 45));
        EXPECT_EQ(bodyLine.y1, toPixel(y0 + px.T + px.W));
        EXPECT_EQ(bodyLine.y2, toPixel(y0 + bodyEnd));
    }
}

// --- Shape of each style -------------------------------------------------------------------

TEST(TuckEndShape, StraightTuckPanel1EdgeRunsUnbrokenToTheBottomTuckFlap) {
    const View v = drawView(BoxStyle::StraightTuck, formDimensions());
    const auto& ops = v.canvas.ops();
    const double y0 = v.state.originY;
    const Sizes px = sizesOf(v.state.px);
    // With two tuck flaps and two panel widths around the body, the flat is 390 mm or about 295.1
    // pixels high. The 5 subtracted from it below is the radius of the corners.
    const double flatBottom = 2 * px.T + 2 * px.W + px.H;
    for (size_t i : {17u, 18u}) {
        EXPECT_EQ(ops[i].x1, ops[i].x2);
        EXPECT_EQ(ops[i].y1, toPixel(y0 + 5));
        EXPECT_EQ(ops[i].y2, toPixel(y0 + flatBottom - 5));
    }
    EXPECT_EQ(ops[17].x1, toPixel(v.state.originX + px.P));
    // The bottom tuck flap's corners and edge hang under panel 1.
    EXPECT_EQ(ops[3].x1, ops[17].x1);
    EXPECT_EQ(ops[4].x2, ops[18].x1);
    EXPECT_EQ(ops[13].x1, toPixel(v.state.originX + px.P + 5));
    EXPECT_EQ(ops[13].y1, toPixel(y0 + flatBottom));
    // Panel 3 keeps only its body edges.
    EXPECT_EQ(ops[23].y2, toPixel(y0 + px.T + px.W + px.H));
}

TEST(TuckEndShape, ReverseTuckHangsTheBottomTuckFlapUnderPanel3) {
    const View v = drawView(BoxStyle::ReverseTuck, formDimensions());
    const auto& ops = v.canvas.ops();
    const double x0 = v.state.originX, y0 = v.state.originY;
    const Sizes px = sizesOf(v.state.px);
    const double flatBottom = 2 * px.T + 2 * px.W + px.H;
    EXPECT_EQ(ops[17].y2, toPixel(y0 + px.T + px.W + px.H));  // panel 1 stops at the body
    EXPECT_EQ(ops[23].x1, toPixel(x0 + px.P + px.L + px.W));
    EXPECT_EQ(ops[23].y2, toPixel(y0 + flatBottom - 5));
    EXPECT_EQ(ops[13].x1, toPixel(x0 + px.P + px.L + px.W + 5));
    EXPECT_EQ(ops[13].x2, toPixel(x0 + px.P + 2 * px.L + px.W - 5));
    EXPECT_EQ(ops[13].y1, toPixel(y0 + flatBottom));
    // After the 38 outline calls come five top marks, eight left marks (five ticks and three
    // lines) and six labels, 57 operations in all.
    EXPECT_EQ(v.canvas.ops().size(), 38u + 5 + 8 + 6);
}

TEST(TuckEndShape, CallKindsComeInTheFixedOrder) {
    struct Case {
        BoxStyle style;
        // Zero-based positions of the arcs; every other position must be a line. The lock bottom
        // has no lower tuck flap and so lacks the arcs at 3 and 4.
        std::vector<size_t> arcs;
        size_t count;
    };
    const Case cases[] = {
        {BoxStyle::ReverseTuck, {1, 2, 3, 4}, 38},
        {BoxStyle::StraightTuck, {1, 2, 3, 4}, 38},
        {BoxStyle::TuckTopLockBottom, {1, 2}, 40},
    };
    for (const Case& c : cases) {
        const Dieline d = buildDieline(c.style, singleCopyState(c.style, formDimensions()).px);
        ASSERT_EQ(d.prims.size(), c.count);
        for (size_t i = 0; i < d.prims.size(); ++i) {
            const bool arc = std::find(c.arcs.begin(), c.arcs.end(), i) != c.arcs.end();
            EXPECT_EQ(d.prims[i].kind, arc ? PrimKind::Arc : PrimKind::Line) << i;
        }
    }
}

// Every end of every cut and fold meets another line (its end or its interior): the outline is
// closed and nothing dangles. Checked in exact copy coordinates, before truncation.
bool onSegment(double px, double py, const DielinePrim& s) {
    // Projects the point onto the segment as a fraction t of its length, where 0 and 1 are the
    // ends, and then measures how far the point lies from that projection. Checking t first
    // rejects points on the extended line but outside the segment.
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double len2 = dx * dx + dy * dy;
    const double tol = 1e-6;
    // A segment of almost no length gives no usable direction, and dividing by len2 could yield
    // nan, so it is compared as a single point.
    if (len2 < tol) return std::hypot(px - s.x1, py - s.y1) < tol;
    const double t = ((px - s.x1) * dx + (py - s.y1) * dy) / len2;
    if (t < -tol || t > 1 + tol) return false;
    return std::hypot(px - (s.x1 + t * dx), py - (s.y1 + t * dy)) < tol;
}

std::vector<std::pair<double, double>> endsOf(const DielinePrim& p) {
    // An arc touches its neighbours where the curve starts and ends, not at the corners of its
    // bounding box.
    if (p.kind == PrimKind::Arc) return {{p.sx, p.sy}, {p.ex, p.ey}};
    return {{p.x1, p.y1}, {p.x2, p.y2}};
}

TEST(TuckEndShape, OutlineIsClosedWithNothingDangling) {
    struct Case {
        const char* what;
        double lock, bottom;
    };
    // The three bottoms give different hook shapes. With a length of 150, 75 uses the full step of
    // 30, 50 is under 2·30 and shrinks it to 20, and 25 is under 150 / 5 and switches the inset to
    // eighths. The tongue of 10 opens the slots into real rectangles.
    const Case cases[] = {{"defaults with a lock tongue", 10, 75},
                          {"short lock bottom", 10, 25},
                          {"bottom below twice the inset", 10, 50}};
    for (BoxStyle style :
         {BoxStyle::ReverseTuck, BoxStyle::StraightTuck, BoxStyle::TuckTopLockBottom}) {
        for (const Case& c : cases) {
            BoxDimensions dims = withLock(c.lock);
            dims.bottom = c.bottom;
            const Dieline d = buildDieline(style, singleCopyState(style, dims).px);
            for (size_t i = 0; i < d.prims.size(); ++i) {
                for (auto [x, y] : endsOf(d.prims[i])) {
                    bool met = false;
                    for (size_t j = 0; j < d.prims.size() && !met; ++j) {
                        // A line always contains its own ends, so without this every end would
                        // count as met.
                        if (j == i) continue;
                        // Arcs are compared by their two ends only, since onSegment would treat
                        // the box coordinates of an arc as a straight diagonal.
                        if (d.prims[j].kind == PrimKind::Arc) {
                            for (auto [ax, ay] : endsOf(d.prims[j]))
                                met = met || std::hypot(ax - x, ay - y) < 1e-6;
                        } else {
                            met = onSegment(x, y, d.prims[j]);
                        }
                    }
                    // The message counts calls from 1, whereas the index into prims starts at 0.
                    EXPECT_TRUE(met) << "style " << styleIndex(style) << ", " << c.what << ": end ("
                                     << x << ", " << y << ") of call " << i + 1;
                }
            }
        }
    }
}

TEST(TuckEndShape, RoundedCornersJoinTheFlapEdges) {
    // Each arc's rays start and end on its box's edge midpoints, turning counter-clockwise on
    // screen through the quadrant that lies at the flap's corner.
    const DrawState st = singleCopyState(BoxStyle::ReverseTuck, formDimensions());
    const Sizes px = sizesOf(st.px);
    const Dieline d = buildDieline(BoxStyle::ReverseTuck, st.px);
    struct Corner {
        // Used directly as a zero-based index into prims, unlike the call numbers counted from 1
        // elsewhere in these tests.
        size_t call;
        double cornerX, cornerY;  // the flap's corner, which the quarter circle rounds off
    };
    const double flatBottom = 2 * px.T + 2 * px.W + px.H;
    const Corner corners[] = {
        {1, px.P, 0},
        {2, px.P + px.L, 0},
        {3, px.P + px.L + px.W, flatBottom},
        {4, px.P + 2 * px.L + px.W, flatBottom},
    };
    for (const Corner& c : corners) {
        const DielinePrim& a = d.prims[c.call];
        const double cx = (a.x1 + a.x2) / 2, cy = (a.y1 + a.y2) / 2;
        EXPECT_DOUBLE_EQ(std::hypot(a.sx - cx, a.sy - cy), 5) << c.call;
        EXPECT_DOUBLE_EQ(std::hypot(a.ex - cx, a.ey - cy), 5) << c.call;
        // Counter-clockwise on screen (y down) from start to end by a quarter turn: the cross
        // product of the two rays is negative in screen coordinates.
        const double cross = (a.sx - cx) * (a.ey - cy) - (a.sy - cy) * (a.ex - cx);
        EXPECT_LT(cross, 0) << c.call;
        // The middle of that quarter points at the flap's corner.
        const double mx = (a.sx + a.ex) / 2 - cx, my = (a.sy + a.ey) / 2 - cy;
        // A positive dot product means both vectors point the same way. For the top left corner
        // (-2.5, -2.5) times (-5, -5) gives 25; an arc in the opposite quadrant would give -25.
        EXPECT_GT(mx * (c.cornerX - cx) + my * (c.cornerY - cy), 0) << c.call;
    }
}

TEST(TuckEndShape, ExtentIsTheFlatAndPanelsAreItsColumns) {
    struct Case {
        BoxStyle style;
        double heightMm;
    };
    const Case cases[] = {{BoxStyle::ReverseTuck, 390},
                          {BoxStyle::StraightTuck, 390},
                          {BoxStyle::TuckTopLockBottom, 330}};
    for (const Case& c : cases) {
        const DrawState st = singleCopyState(c.style, formDimensions());
        const Dieline d = buildDieline(c.style, st.px);
        // The 555 mm width fills 420 pixels in all three styles, so one factor serves them all
        // despite their different heights.
        const double pxPerMm = 420.0 / 555;
        EXPECT_NEAR(d.width, 420, 1e-3);
        EXPECT_NEAR(d.height, c.heightMm * pxPerMm, 1e-3);
        // Six edges bound five columns, the glue flap and four panels. Edge 1 ends the glue flap
        // at 15 mm and edge 3 starts panel 3 at 15 + 150 + 120 = 285 mm.
        ASSERT_EQ(d.panelEdges.size(), 6u);
        EXPECT_NEAR(d.panelEdges[1], 15 * pxPerMm, 1e-3);
        EXPECT_NEAR(d.panelEdges[3], 285 * pxPerMm, 1e-3);
        EXPECT_DOUBLE_EQ(d.panelEdges[5], d.width);
        for (const DielinePrim& p : d.prims) {
            for (double x : {p.x1, p.x2}) {
                EXPECT_GE(x, -1e-9);
                EXPECT_LE(x, d.width + 1e-9);
            }
            for (double y : {p.y1, p.y2}) {
                EXPECT_GE(y, -1e-9);
                EXPECT_LE(y, d.height + 1e-9);
            }
        }
    }
}

// --- The lock bottom -----------------------------------------------------------------------

TEST(TuckEndLockBottom, InsetAndDepthFollowTheBottomHeight) {
    struct Case {
        double bottom;  // 底高 in mm with 长 150
        double insetMm;
        // The inset is repeated from both sides: the edge runs from g to g·n, leaving one g free
        // at the far end. That is 30 to 120 of 150 with n = 4, and 18.75 to 131.25 with n = 7.
        int spans;
        double depthMm;
    };
    const Case cases[] = {
        {75, 30, 4, 30},       // deep bottom: L/5, hooks step by g
        {50, 30, 4, 20},       // below 2g: the step shrinks to B - g
        {25, 18.75, 7, 6.25},  // below L/5: L/8, and B - g again
        {40, 30, 4, 10},
    };
    for (const Case& c : cases) {
        BoxDimensions dims = formDimensions();
        dims.bottom = c.bottom;
        const DrawState st = singleCopyState(BoxStyle::TuckTopLockBottom, dims);
        const Sizes px = sizesOf(st.px);
        // Taken from the state and not fixed, because the bottom height changes the flat's height,
        // which the scale may depend on.
        const double pxPerMm = static_cast<double>(st.drawScale) * st.drawZoom;
        EXPECT_NEAR(px.g, c.insetMm * pxPerMm, 1e-3) << c.bottom;
        EXPECT_EQ(px.n, c.spans) << c.bottom;
        EXPECT_NEAR(px.d, c.depthMm * pxPerMm, 1e-3) << c.bottom;

        const Dieline d = buildDieline(BoxStyle::TuckTopLockBottom, st.px);
        const double fold = px.T + px.W + px.H;
        // Panel 1's notch (call 27) and panel 3's tab edge (call 29) span g to g·n.
        EXPECT_NEAR(d.prims[26].x1, px.P + c.insetMm * pxPerMm, 1e-3);
        EXPECT_NEAR(d.prims[26].x2, px.P + c.insetMm * c.spans * pxPerMm, 1e-3);
        EXPECT_NEAR(d.prims[26].y1, fold + px.W / 2, 1e-4);
        EXPECT_NEAR(d.prims[28].x1 - (px.P + px.L + px.W), c.insetMm * pxPerMm, 1e-3);
        EXPECT_NEAR(d.prims[28].y1, fold + px.B, 1e-4);
        // The hooks' lower edge lies at g + d, never below the flap's edge.
        EXPECT_NEAR(d.prims[27].y1, fold + (c.insetMm + c.depthMm) * pxPerMm, 1e-3);
        // The step is the smaller of g and B - g, so g + d cannot exceed B. For a bottom of 50 it
        // reaches it exactly, 30 + 20; for 75 it stops at 60.
        EXPECT_LE(d.prims[27].y1, fold + px.B + 1e-4);
    }
}

TEST(TuckEndLockBottom, ShortBottomUsesEighthsOfTheLength) {
    BoxDimensions dims = formDimensions();
    dims.bottom = 25;
    const View v = drawView(BoxStyle::TuckTopLockBottom, dims);
    const Sizes px = sizesOf(v.state.px);
    EXPECT_EQ(px.n, 7);
    const Dieline d = buildDieline(BoxStyle::TuckTopLockBottom, v.state.px);
    EXPECT_NEAR(d.prims[26].x1, px.P + px.L / 8, 1e-4);
    EXPECT_NEAR(d.prims[26].x2, px.P + 7 * px.L / 8, 1e-4);
    EXPECT_NEAR(d.prims[28].x2, px.P + px.L + px.W + 7 * px.L / 8, 1e-4);
    // With B < 2g the hooks reach exactly the flap's edge: g + (B - g) = B.
    const auto& ops = v.canvas.ops();
    // In millimetres the hooks end at 18.75 + 6.25 = 25, the full bottom height, so both edges
    // must fall on the same pixel row.
    EXPECT_EQ(ops[27].y1, ops[24].y1);
}

// --- The imposition scale ------------------------------------------------------------------

TEST(TuckEndImposition, SmallTuckFlapLetsTheCornersReachPastTheFold) {
    const BoxDimensions dims = formDimensions();
    const PixelSizes px = computePixelSizes(dims, 0.3f, 1.0f);
    EXPECT_NEAR(px.T, 4.5, 1e-5);
    Canvas canvas;
    // Only scale, zoom and origin are set and px is left alone; the expected positions follow from
    // these and the dimensions passed to drawDieline.
    DrawState st;
    st.drawScale = 0.3f;
    st.drawZoom = 1.0f;
    st.originX = 100;
    st.originY = 200;
    drawDieline(canvas, st, BoxStyle::ReverseTuck, dims);
    const auto& ops = canvas.ops();
    ASSERT_EQ(ops.size(), 38u);
    // 200 + 4.5 truncates to 204. The corner boxes keep their 10 pixels and reach 210, so at this
    // scale they extend past the fold instead of staying inside the flap.
    const int tuckFold = ops[5].y1;
    EXPECT_EQ(tuckFold, 204);
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(ops[i].kind, OpKind::Arc);
        EXPECT_EQ(ops[i].y1, 200);
        EXPECT_EQ(ops[i].y2, 210);  // the 10-pixel box is not scaled
        EXPECT_GT(ops[i].y2, tuckFold);
    }
    // Panel 1's sides still start 5 pixels down, below the fold at 4.5.
    EXPECT_EQ(ops[17].y1, 205);
}

// --- Absurd input --------------------------------------------------------------------------

TEST(TuckEndRobustness, AbsurdValuesDrawTheSameCallsWithoutFault) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Converting nan or a double outside the range of int to int is undefined behaviour in C++, so
    // these values exercise the path from coordinate to pixel. Zero and negative values also give
    // flats of no or negative width: a length of -150 alone makes it 15 - 300 + 240 = -45.
    const double values[] = {0, -150, 1e300, -1e300, nan, inf, 1e-300};
    for (BoxStyle style :
         {BoxStyle::ReverseTuck, BoxStyle::StraightTuck, BoxStyle::TuckTopLockBottom}) {
        for (double v : values) {
            BoxDimensions dims{v, v, v, v, v, v, v, v, v, v};
            View view = drawView(style, dims);
            // The number of outline calls depends on the style alone, never on the dimensions,
            // even when all of them are absurd.
            EXPECT_EQ(view.dielineOps, style == BoxStyle::TuckTopLockBottom ? 40u : 38u);
            // One absurd field among sane ones.
            for (int field = 0; field < 8; ++field) {
                BoxDimensions one = formDimensions();
                double* fields[] = {&one.length, &one.width, &one.height, &one.tuck,
                                    &one.inner,  &one.glue,  &one.lock,   &one.bottom};
                *fields[field] = v;
                // One bad field mixes absurd and ordinary sizes in the same sums. What counts here
                // is that both draw calls return; the number of marks is left open.
                View w = drawView(style, one);
                EXPECT_GE(w.canvas.ops().size(), w.dielineOps);
            }
        }
    }
}

}  // namespace
}  // namespace tessavir
