// Hanger box (3), handle box (4) and handle-lock box (5): the drawn dielines and marks.
//
// Expected pixels were worked out by hand: at the form defaults the flat is 555 mm long, so one
// millimetre is 420 / 555 ≈ 0.7568 pixels and X0 = 50; Y0 follows from the flat's height.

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

// The form's defaults after choosing the style (the top height 锁舌 is set by the choice).
BoxDimensions selectedDefaults(BoxStyle style) {
    return testing::formDimensions(style == BoxStyle::HangerBox   ? 135
                                   : style == BoxStyle::HandleBox ? 120
                                                                  : 0);
}

// The flat of the style in millimetres, as the unfolded-size fields hold it.
double flatLength(const BoxDimensions& d) {
    return d.glue + 2 * d.length + 2 * d.width;
}
double flatHeight(BoxStyle style, const BoxDimensions& d) {
    switch (style) {
        case BoxStyle::HangerBox: {
            const double top = d.lock - (d.tuck + d.width) >= -1e-7 ? d.lock : d.tuck + d.width;
            return top + d.height + d.bottom;
        }
        case BoxStyle::HandleBox:
            return d.lock + d.height + d.bottom;
        default:
            return d.tuck + d.width + d.height + d.bottom;
    }
}

DrawState singleCopyView(BoxStyle style, const BoxDimensions& d) {
    return testing::singleCopyState(flatLength(d), flatHeight(style, d));
}

struct View {
    DrawState state;
    std::vector<CanvasOp> dieline;  // the dieline's ops
    std::vector<CanvasOp> marks;    // the ops of the dimension marks that follow
};

View drawView(BoxStyle style, const BoxDimensions& d) {
    View v;
    v.state = singleCopyView(style, d);
    Canvas c;
    drawDieline(c, v.state, style, d);
    v.dieline = c.ops();
    Canvas m;
    drawDimensionMarks(m, v.state, style);
    v.marks = m.ops();
    return v;
}

std::string kindsOf(const std::vector<CanvasOp>& ops) {
    std::string s;
    for (const CanvasOp& op : ops) {
        switch (op.kind) {
            case OpKind::Line:
                s += 'l';
                break;
            case OpKind::Rect:
                s += 'r';
                break;
            case OpKind::RoundRect:
                s += 'o';
                break;
            case OpKind::Arc:
                s += 'a';
                break;
            case OpKind::Ellipse:
                s += 'e';
                break;
            case OpKind::Text:
                s += 't';
                break;
            case OpKind::FillRect:
                s += 'f';
                break;
        }
    }
    return s;
}

struct ExpectedOp {
    int index;  // 1-based, as the calls are numbered in drawing order
    int x1, y1, x2, y2;
};

void expectOps(const std::vector<CanvasOp>& ops, const std::vector<ExpectedOp>& expected) {
    for (const ExpectedOp& e : expected) {
        ASSERT_LE(static_cast<size_t>(e.index), ops.size());
        const CanvasOp& op = ops[static_cast<size_t>(e.index - 1)];
        EXPECT_EQ(op.x1, e.x1) << "call " << e.index;
        EXPECT_EQ(op.y1, e.y1) << "call " << e.index;
        EXPECT_EQ(op.x2, e.x2) << "call " << e.index;
        EXPECT_EQ(op.y2, e.y2) << "call " << e.index;
    }
}

// ---------------------------------------------------------------------------------------------
// Each style at the defaults of its selection.

TEST(HangerHandleDielineDefaults, HangerBoxDrawsItsFortyTwoCallsInOrder) {
    const View v = drawView(BoxStyle::HangerBox, selectedDefaults(BoxStyle::HangerBox));
    EXPECT_FLOAT_EQ(v.state.originY, static_cast<float>((520 - 330 * 420.0 / 555) / 2));
    EXPECT_EQ(kindsOf(v.dieline),
              std::string(14, 'l') + "aa" + std::string(8, 'l') + "oo" + std::string(16, 'l'));
    for (const CanvasOp& op : v.dieline) EXPECT_EQ(op.pen, kBlack);
    expectOps(v.dieline, {
                             {1, 61, 328, 50, 323},     // glue flap bevel from the bottom fold
                             {4, 61, 141, 61, 384},     // panel 1 left edge
                             {6, 67, 135, 168, 135},    // hanger top on the flat's top edge
                             {8, 174, 141, 174, 384},   // panel 1 right edge
                             {10, 181, 207, 263, 207},  // dust flap 2, I = 30.3 above the fold
                             {12, 265, 140, 265, 373},  // panel 3 left edge down to g + d
                             {13, 270, 135, 374, 135},  // tuck edge, also on the top edge
                             {20, 470, 237, 470, 328},  // panel 4 right edge
                             {21, 61, 237, 470, 237},   // top fold of the body
                             {22, 61, 328, 470, 328},   // bottom fold
                             {23, 61, 189, 174, 189},   // hanger fold, 3 px below its middle
                             {24, 265, 146, 379, 146},  // lid / tuck fold
                             {25, 109, 197, 127, 192},  // hang hole, lower part
                             {26, 109, 181, 127, 186},  // hang hole, upper part
                             {32, 356, 384, 288, 384},  // panel 3 tab edge, L/5 in from each side
                             {40, 152, 373, 84, 373},   // panel 1 notch, W/2 below the fold
                             {42, 84, 384, 61, 384},    // back to the panel's left edge
                         });
    EXPECT_EQ(v.dieline[24].cornerW, 3);
    EXPECT_EQ(v.dieline[24].cornerH, 3);
}

TEST(HangerHandleDielineDefaults, HandleBoxDrawsFiftyCallsAndTwoHandleHoles) {
    const View v = drawView(BoxStyle::HandleBox, selectedDefaults(BoxStyle::HandleBox));
    EXPECT_FLOAT_EQ(v.state.originY, static_cast<float>((520 - 315 * 420.0 / 555) / 2));
    EXPECT_EQ(kindsOf(v.dieline), std::string(48, 'l') + "rr" + "oo");
    expectOps(v.dieline, {
                             {1, 61, 140, 76, 140},     // handle top up to the first notch
                             {3, 76, 150, 81, 140},     // notch, 10 px deep
                             {7, 159, 140, 174, 140},   // handle top after the second notch
                             {8, 174, 140, 174, 379},   // panel 1 right edge, full height
                             {10, 205, 186, 235, 186},  // side flap 2 top, at W/2
                             {12, 265, 367, 265, 140},  // panel 3 left edge, hook depth to top
                             {24, 470, 231, 470, 322},  // panel 4 right edge (body)
                             {41, 61, 379, 61, 140},    // panel 1 left edge
                             {45, 61, 231, 470, 231},   // top fold of the body at y = A
                             {47, 61, 186, 174, 186},   // handle fold, W/2 above the body
                             {49, 218, 196, 222, 231},  // slot of side flap 2
                             {50, 422, 196, 426, 231},  // slot of side flap 4
                             {51, 94, 152, 142, 167},   // handle hole 80 × 25 mm, 20 mm down
                             {52, 298, 152, 346, 167},  // handle hole of panel 3
                         });
    EXPECT_EQ(v.dieline[50].cornerW, 10);
    EXPECT_EQ(v.dieline[50].cornerH, 10);
}

TEST(HangerHandleDielineDefaults, HandleLockBoxDrawsItsSlotsFirstThenFortyFourCalls) {
    const View v = drawView(BoxStyle::HandleLockBox, selectedDefaults(BoxStyle::HandleLockBox));
    EXPECT_FLOAT_EQ(v.state.originY, static_cast<float>((520 - 330 * 420.0 / 555) / 2));
    EXPECT_EQ(kindsOf(v.dieline), "rrrrr" + std::string(39, 'l'));
    expectOps(v.dieline, {
                             {1, 106, 186, 129, 196},   // handle slot, lid of panel 1
                             {2, 311, 186, 313, 196},   // first narrow slot, lid of panel 3
                             {3, 330, 186, 333, 196},   // second narrow slot
                             {4, 106, 146, 129, 149},   // slot along the tuck fold, 3 px
                             {5, 311, 225, 333, 248},   // slot across the top fold, ±H/8
                             {6, 80, 135, 155, 135},    // tuck edge, inset L/6
                             {8, 265, 146, 379, 146},   // lid top of panel 3, no tuck flap
                             {18, 61, 146, 61, 384},    // panel 1 left edge
                             {20, 265, 146, 265, 373},  // panel 3 left edge to the hook depth
                             {25, 176, 207, 263, 207},  // dust flap 2, 2 px clear of the folds
                             {29, 61, 384, 84, 384},    // lock bottom as the tuck-end box
                             {44, 470, 328, 424, 350},  // ... ending with panel 4's hook
                         });
}

// A rounded corner is a quarter circle joining the flap's two edges: the arc runs
// counter-clockwise from the tangent point on one edge to the tangent point on the other.
TEST(HangerHandleDielineDefaults, TuckFlapCornersJoinTheTopEdgeAndTheSides) {
    const View v = drawView(BoxStyle::HangerBox, selectedDefaults(BoxStyle::HangerBox));
    const CanvasOp& left = v.dieline[14];
    const CanvasOp& right = v.dieline[15];
    ASSERT_EQ(left.kind, OpKind::Arc);
    ASSERT_EQ(right.kind, OpKind::Arc);
    // Top-left: from the top edge (up) to the left side (left).
    EXPECT_EQ(left.x1, 265);
    EXPECT_EQ(left.y1, 135);
    EXPECT_EQ(left.x2, 275);
    EXPECT_EQ(left.y2, 145);
    EXPECT_EQ(left.startX, 270);
    EXPECT_EQ(left.startY, 135);
    EXPECT_EQ(left.endX, 265);
    EXPECT_EQ(left.endY, 140);
    // Top-right: from the right side (right) to the top edge (up).
    EXPECT_EQ(right.x1, 369);
    EXPECT_EQ(right.x2, 379);
    EXPECT_EQ(right.startX, 379);
    EXPECT_EQ(right.startY, 140);
    EXPECT_EQ(right.endX, 374);
    EXPECT_EQ(right.endY, 135);
}

TEST(HangerHandleDielineDefaults, PanelColumnsAndExtentMatchTheFlat) {
    for (BoxStyle style : {BoxStyle::HangerBox, BoxStyle::HandleBox, BoxStyle::HandleLockBox}) {
        const BoxDimensions d = selectedDefaults(style);
        const DrawState st = singleCopyView(style, d);
        const PixelSizes px = computePixelSizes(d, st.drawScale, st.drawZoom);
        const Dieline dl = buildHangerHandleDieline(style, px);
        const double mm = 420.0 / 555;
        ASSERT_EQ(dl.panelEdges.size(), 6u);
        const double edges[] = {0, 15, 165, 285, 435, 555};
        for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(dl.panelEdges[i], edges[i] * mm, 1e-3);
        EXPECT_NEAR(dl.width, 420, 1e-3);
        EXPECT_NEAR(dl.height, flatHeight(style, d) * mm, 1e-3);
    }
}

// ---------------------------------------------------------------------------------------------
// Hanger box: which top reaches the flat's top edge.

struct HangerTopCase {
    double topHeight;  // 锁舌 as 顶高, mm
    int hangerTopRow;  // canvas rows of the hanger's top edge and the tuck flap's edge
    int tuckTopRow;
};

// Y0 and the rows were worked out by hand for 长 150, 宽 120, 插舌 15 (lid and tuck 135 mm).
TEST(HangerBoxTop, TheHigherOfHangerAndLidTakesTheTopEdge) {
    const HangerTopCase cases[] = {
        // A tie keeps the hanger: both edges on the top row.
        {135, 135, 135},
        // A lower hanger: the tuck edge is on top, the hanger 35 mm (26.5 px) lower.
        {100, 135 + 26, 135},
        // A higher hanger: the tuck edge lies 25 mm (18.9 px) below the hanger top.
        {160, 125, 125 + 19},
    };
    for (const HangerTopCase& c : cases) {
        BoxDimensions d = selectedDefaults(BoxStyle::HangerBox);
        d.lock = c.topHeight;
        const View v = drawView(BoxStyle::HangerBox, d);
        SCOPED_TRACE(c.topHeight);
        EXPECT_EQ(v.dieline[5].y1, c.hangerTopRow);
        EXPECT_EQ(v.dieline[12].y1, c.tuckTopRow);
        // The left dimension line starts at the hanger's top and ends at the bottom flap edge.
        const CanvasOp& leftLine = v.marks[9];
        EXPECT_EQ(leftLine.x1, leftLine.x2);
        EXPECT_EQ(leftLine.y1, c.hangerTopRow);
        EXPECT_EQ(leftLine.y2, v.dieline[3].y2);
    }
}

TEST(HangerBoxTop, ADefaultTopHeightMeetsLidAndTuckAsATieAtAnyZoom) {
    // 宽 + 插舌 typed as the top height must not lose the tie to float rounding of the three
    // sizes, whatever the zoom of the copy.
    for (float zoom : {1.0f, 1.2612613f, 0.75f, 2.5f}) {
        const PixelSizes px = computePixelSizes(selectedDefaults(BoxStyle::HangerBox), 0.6f, zoom);
        const Dieline dl = buildHangerHandleDieline(BoxStyle::HangerBox, px);
        SCOPED_TRACE(zoom);
        EXPECT_EQ(dl.prims[5].y1, 0.0);  // hanger top: Yb − A with Yb = A
        EXPECT_NEAR(dl.prims[12].y1, 0.0, 1e-4);
    }
}

// ---------------------------------------------------------------------------------------------
// Handle box: the handle holes, in the imposition's scale (k = 1) where millimetres are s px.

struct HandleHoleCase {
    const char* what;
    double length, width, topHeight;  // mm
    int holes;                        // 0 or 2 rounded rectangles
    double holeTop, holeBottom;       // y offsets in pixels when drawn
};

TEST(HandleBoxHoles, DrawnOnlyOnALongEnoughPanelWithRoomAboveTheFold) {
    // s = 0.5 keeps every size exact, so the ties below are real ties.
    const float s = 0.5f;
    const HandleHoleCase cases[] = {
        {"tall handle: 20 to 45 mm below the top", 150, 120, 120, 2, 10, 22.5},
        {"45 mm above the fold is still tall", 150, 120, 105, 2, 10, 22.5},
        {"between 35 and 45 mm: just above the fold", 150, 120, 100, 2, 20 - 12.5, 20},
        {"35 mm above the fold is too low", 150, 120, 95, 0, 0, 0},
        {"length of exactly 80 mm still fits", 80, 120, 120, 2, 10, 22.5},
        {"length below 80 mm", 79, 120, 120, 0, 0, 0},
    };
    for (const HandleHoleCase& c : cases) {
        SCOPED_TRACE(c.what);
        BoxDimensions d = selectedDefaults(BoxStyle::HandleBox);
        d.length = c.length;
        d.width = c.width;
        d.lock = c.topHeight;
        const PixelSizes px = computePixelSizes(d, s, 1.0f);
        const Dieline dl = buildHangerHandleDieline(BoxStyle::HandleBox, px);
        ASSERT_EQ(dl.prims.size(), static_cast<size_t>(50 + c.holes));
        if (c.holes == 0) continue;
        const DielinePrim& first = dl.prims[50];
        const DielinePrim& second = dl.prims[51];
        EXPECT_EQ(first.kind, PrimKind::RoundRect);
        EXPECT_DOUBLE_EQ(first.y1, c.holeTop);
        EXPECT_DOUBLE_EQ(first.y2, c.holeBottom);
        EXPECT_DOUBLE_EQ(second.y1, c.holeTop);
        EXPECT_DOUBLE_EQ(second.y2, c.holeBottom);
        // 80 mm wide, centred on panels 1 and 3.
        const double P = px.P, L = px.L, W = px.W;
        EXPECT_DOUBLE_EQ(first.x1, P + L / 2 - 40 * s);
        EXPECT_DOUBLE_EQ(first.x2, P + L / 2 + 40 * s);
        EXPECT_DOUBLE_EQ(second.x1, P + 3 * L / 2 + W - 40 * s);
        EXPECT_DOUBLE_EQ(second.x2, P + 3 * L / 2 + W + 40 * s);
    }
}

// ---------------------------------------------------------------------------------------------
// The lock bottom in both of its forms, for every style of the family.

struct LockBottomCase {
    const char* what;
    double bottom;  // 底高 mm, with 长 160 (L = 80 px at s = 0.5)
    double g;       // expected inset
    double gn;      // far end of notch and tab, measured from the near edge
    double depth;   // hook depth g + d
};

// Positions of the bottom's key prims for each style, 0-based; the body's bottom fold is at
// y = top + H.
struct LockBottomLayout {
    BoxStyle style;
    size_t panel3LeftEdge;  // its lower end lies at the hook depth
    size_t notchLeft;       // vertical of panel 1's notch at x = P + g
    size_t notchRight;      // vertical of panel 1's notch at x = P + g·n
    size_t tabNear;         // vertical of panel 3's tab nearest to its left edge
};

TEST(HangerHandleLockBottom, NotchTabAndHooksFollowTheInsetAndDepth) {
    const LockBottomCase cases[] = {
        {"deep bottom: L/5 with a full hook", 75, 16, 64, 32},
        {"bottom below L/5: L/8 and seven steps", 30, 10, 70, 15},
        {"bottom below 2g: the hook's step shrinks", 35, 16, 64, 17.5},
    };
    const LockBottomLayout layouts[] = {
        // Styles 3 and 4 trace panel 1's notch from L − g back to g; style 5 from g to g·n.
        {BoxStyle::HangerBox, 11, 40, 38, 32},
        {BoxStyle::HandleBox, 11, 38, 36, 30},
        {BoxStyle::HandleLockBox, 19, 34, 35, 39},
    };
    for (const LockBottomLayout& layout : layouts) {
        for (const LockBottomCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", style " +
                         std::to_string(styleIndex(layout.style)));
            BoxDimensions d = selectedDefaults(layout.style);
            d.length = 160;
            d.bottom = c.bottom;
            const PixelSizes px = computePixelSizes(d, 0.5f, 1.0f);
            const Dieline dl = buildHangerHandleDieline(layout.style, px);
            const double P = px.P, L = px.L, W = px.W;
            const double fold = dl.height - px.B;  // the body's bottom fold
            EXPECT_DOUBLE_EQ(dl.prims[layout.panel3LeftEdge].x1, P + L + W);
            EXPECT_DOUBLE_EQ(
                std::max(dl.prims[layout.panel3LeftEdge].y1, dl.prims[layout.panel3LeftEdge].y2),
                fold + c.depth);
            EXPECT_DOUBLE_EQ(dl.prims[layout.notchLeft].x1, P + c.g);
            EXPECT_DOUBLE_EQ(dl.prims[layout.notchRight].x1, P + c.gn);
            EXPECT_DOUBLE_EQ(dl.prims[layout.tabNear].x1, P + L + W + (L - c.gn));
            // The notch is cut W/2 below the fold, whatever the bottom height.
            EXPECT_DOUBLE_EQ(dl.prims[layout.notchLeft].y1, fold + W / 2);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Dimension marks.

TEST(HangerHandleMarks, HangerBoxMarksTopLeftAndTheFlapsOnTheRight) {
    const View v = drawView(BoxStyle::HangerBox, selectedDefaults(BoxStyle::HangerBox));
    // 4 top ticks + line, 4 left ticks + line, 4 right ticks + 2 lines, 8 labels.
    EXPECT_EQ(kindsOf(v.marks), std::string(16, 'l') + std::string(8, 't'));
    for (size_t i = 0; i < 16; ++i) EXPECT_EQ(v.marks[i].pen, kOrange);
    expectOps(v.marks, {
                           {1, 50, 85, 50, 95},       // top tick at x = 0
                           {4, 265, 85, 265, 95},     // top tick at P + L + W
                           {5, 50, 90, 265, 90},      // top dimension line
                           {6, 0, 135, 10, 135},      // left tick at the hanger top
                           {9, 0, 384, 10, 384},      // left tick at the bottom flap edge
                           {10, 5, 135, 5, 384},      // one left line over the whole height
                           {11, 510, 207, 520, 207},  // right ticks at canvas x = 560 − X0:
                           {12, 510, 237, 520, 237},  // inner flap ...
                           {13, 510, 135, 520, 135},  // ... and tuck flap
                           {14, 510, 146, 520, 146},
                           {15, 515, 207, 515, 237},
                           {16, 515, 135, 515, 146},
                       });
    const struct {
        const char* text;
        int x, y;
    } labels[] = {{"粘位", 44, 100}, {"盒长", 107, 100}, {"盒宽", 209, 100}, {"顶高", 15, 181},
                  {"盒高", 15, 277}, {"底高", 15, 351},  {"内舌", 485, 217}, {"插舌", 485, 135}};
    for (size_t i = 0; i < 8; ++i) {
        const CanvasOp& op = v.marks[16 + i];
        EXPECT_EQ(op.text, labels[i].text);
        EXPECT_EQ(op.x1, labels[i].x) << labels[i].text;
        EXPECT_EQ(op.y1, labels[i].y) << labels[i].text;
        EXPECT_EQ(op.pen, kGrey);
        EXPECT_EQ(op.fontSize, 9);
        EXPECT_EQ(op.angle, 0);
    }
}

TEST(HangerHandleMarks, HangerBoxRightMarksStayForZeroFlaps) {
    BoxDimensions d = selectedDefaults(BoxStyle::HangerBox);
    d.tuck = 0;
    d.inner = 0;
    const View v = drawView(BoxStyle::HangerBox, d);
    EXPECT_EQ(kindsOf(v.marks), std::string(16, 'l') + std::string(8, 't'));
    EXPECT_EQ(v.marks[10].x1, static_cast<int>(560 - v.state.originX));
    EXPECT_EQ(v.marks[22].text, "内舌");
    EXPECT_EQ(v.marks[23].text, "插舌");
}

TEST(HangerHandleMarks, HandleBoxHasNoRightMarks) {
    const View v = drawView(BoxStyle::HandleBox, selectedDefaults(BoxStyle::HandleBox));
    EXPECT_EQ(kindsOf(v.marks), std::string(10, 'l') + std::string(6, 't'));
    expectOps(v.marks, {
                           {6, 0, 140, 10, 140},  // 0
                           {7, 0, 231, 10, 231},  // A
                           {8, 0, 322, 10, 322},  // A + H
                           {9, 0, 379, 10, 379},  // A + H + B
                           {10, 5, 140, 5, 379},
                       });
    const char* texts[] = {"粘位", "盒长", "盒宽", "顶高", "盒高", "底高"};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(v.marks[10 + i].text, texts[i]);
    EXPECT_EQ(v.marks[13].x1, 15);
    EXPECT_EQ(v.marks[13].y1, 181);  // 140.8 + 45.4 − 5
}

TEST(HangerHandleMarks, HandleLockBoxMarksTuckInnerFlapBodyAndBottom) {
    const View v = drawView(BoxStyle::HandleLockBox, selectedDefaults(BoxStyle::HandleLockBox));
    EXPECT_EQ(kindsOf(v.marks), std::string(14, 'l') + std::string(7, 't'));
    expectOps(v.marks, {
                           {6, 0, 135, 10, 135},   // 0
                           {7, 0, 146, 10, 146},   // T
                           {8, 0, 207, 10, 207},   // T + W − I
                           {9, 0, 237, 10, 237},   // T + W
                           {10, 0, 328, 10, 328},  // T + W + H
                           {11, 0, 384, 10, 384},  // T + W + H + B
                           {12, 5, 135, 5, 146},
                           {13, 5, 207, 5, 237},
                           {14, 5, 237, 5, 384},
                       });
    const char* texts[] = {"粘位", "盒长", "盒宽", "插舌", "内舌", "盒高", "底高"};
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(v.marks[14 + i].text, texts[i]);
    EXPECT_EQ(v.marks[17].y1, 135);  // 135.1 + 5.7 − 5
    EXPECT_EQ(v.marks[18].y1, 217);  // 135.1 + 102.2 − 15.1 − 5
}

// ---------------------------------------------------------------------------------------------
// Other styles and bad input.

TEST(HangerHandleDieline, OtherStylesAreNotDrawnHere) {
    const PixelSizes px = computePixelSizes(selectedDefaults(BoxStyle::HangerBox), 0.6f, 1.0f);
    for (BoxStyle style : {BoxStyle::TuckTopLockBottom, BoxStyle::Carton, BoxStyle::CardMounted}) {
        EXPECT_TRUE(buildHangerHandleDieline(style, px).prims.empty());
        Canvas c;
        DrawState st;
        st.px = px;
        drawHangerHandleMarks(c, st, style);
        EXPECT_TRUE(c.ops().empty());
    }
}

TEST(HangerHandleDieline, AbsurdSizesDrawTheSameCallsWithoutFault) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {0, -150, 1e300, -1e300, nan, inf, 1e-300};
    for (BoxStyle style : {BoxStyle::HangerBox, BoxStyle::HandleBox, BoxStyle::HandleLockBox}) {
        for (double v : values) {
            BoxDimensions all;
            all.length = all.width = all.height = all.tuck = all.inner = all.glue = all.lock =
                all.bottom = v;
            BoxDimensions one = selectedDefaults(style);
            one.width = v;
            for (const BoxDimensions& d : {all, one}) {
                DrawState st;
                st.drawScale = 0.6f;
                st.drawZoom = 1.0f;
                st.originX = 50;
                st.originY = 50;
                Canvas c;
                drawDieline(c, st, style, d);
                drawDimensionMarks(c, st, style);
                // Every call is made whatever the sizes; only the handle holes may drop out.
                const size_t n = c.ops().size();
                if (style == BoxStyle::HandleBox)
                    EXPECT_TRUE(n == 66 || n == 68) << n << " for " << v;
                else
                    EXPECT_EQ(n, style == BoxStyle::HangerBox ? 66u : 65u) << v;
            }
        }
    }
}

}  // namespace
}  // namespace tessavir
