#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../support/form_dimensions.h"
#include "../support/single_copy_state.h"
#include "core/box/dieline.h"

namespace tessavir {
namespace {

// The form after choosing the style: 长 150, 宽 120, 高 120, 插舌 15, 内舌 40, 粘位 15, 底高 75;
// the tissue box sets its side height to 高 div 2 + 15, the bag its top height to 30.
BoxDimensions formDefaults(BoxStyle style) {
    return testing::formDimensions(style == BoxStyle::TissueBox  ? 75
                                   : style == BoxStyle::PaperBag ? 30
                                                                 : 0);
}

BoxDimensions typedFlat(double length, double width) {
    BoxDimensions d = formDefaults(BoxStyle::FlatBySize);
    d.unfoldedLength = length;
    d.unfoldedWidth = width;
    return d;
}

void unfoldedSize(BoxStyle style, const BoxDimensions& d, double& lu, double& wu) {
    switch (style) {
        case BoxStyle::Carton:
            lu = d.glue + 2 * d.length + 2 * d.width;
            wu = d.width + d.height;
            break;
        case BoxStyle::TissueBox:
            lu = 2 * d.lock + d.length;
            wu = 2 * d.width + 2 * d.height + d.glue;
            break;
        case BoxStyle::PaperBag:
            lu = d.glue + 2 * d.length + 2 * d.width;
            wu = d.lock + d.height + d.bottom;
            break;
        default:
            lu = d.unfoldedLength;
            wu = d.unfoldedWidth;
            break;
    }
}

// The single-copy view, its calls told apart by pen.
struct View {
    Canvas canvas;
    DrawState state;

    std::vector<CanvasOp> ops(Rgb pen, bool text) const {
        std::vector<CanvasOp> out;
        for (const CanvasOp& op : canvas.ops())
            if (op.pen == pen && (op.kind == OpKind::Text) == text) out.push_back(op);
        return out;
    }
    std::vector<CanvasOp> dieline() const { return ops(kBlack, false); }
    std::vector<CanvasOp> marks() const { return ops(kOrange, false); }
    std::vector<CanvasOp> labels() const { return ops(kGrey, true); }
};

View drawSingleCopy(BoxStyle style, const BoxDimensions& d) {
    View v;
    double lu = 0, wu = 0;
    unfoldedSize(style, d, lu, wu);
    v.state = testing::singleCopyState(lu, wu);
    drawDieline(v.canvas, v.state, style, d);
    drawDimensionMarks(v.canvas, v.state, style);
    return v;
}

View drawDefaults(BoxStyle style) {
    return drawSingleCopy(style, formDefaults(style));
}

struct Seg {
    int x1, y1, x2, y2;
};

void expectLine(const CanvasOp& op, Seg s) {
    EXPECT_EQ(op.kind, OpKind::Line);
    EXPECT_EQ(op.x1, s.x1);
    EXPECT_EQ(op.y1, s.y1);
    EXPECT_EQ(op.x2, s.x2);
    EXPECT_EQ(op.y2, s.y2);
}

void expectLabel(const std::vector<CanvasOp>& labels, const std::string& text, int x, int y) {
    for (const CanvasOp& op : labels) {
        if (op.text != text) continue;
        EXPECT_EQ(op.x1, x) << text;
        EXPECT_EQ(op.y1, y) << text;
        return;
    }
    ADD_FAILURE() << "no label " << text;
}

std::vector<std::string> labelTexts(const View& v) {
    std::vector<std::string> out;
    for (const CanvasOp& op : v.labels()) out.push_back(op.text);
    return out;
}

PixelSizes pixelsAt(const BoxDimensions& d, float s, float k) {
    return computePixelSizes(d, s, k);
}

const DielinePrim* findEllipse(const Dieline& d) {
    for (const DielinePrim& p : d.prims)
        if (p.kind == PrimKind::Ellipse) return &p;
    return nullptr;
}

// ---- One view per style at its defaults, worked out by hand -----------------------------------

// Carton 150 × 120 × 120, glue 15: flat 555 × 240, 420/555 px per mm, X0 50, Y0 ≈ 169.19;
// P ≈ 11.35, L ≈ 113.51, W = H ≈ 90.81.
TEST(CartonDieline, DefaultsDrawTheSlottedFlatInTableOrder) {
    const View v = drawDefaults(BoxStyle::Carton);
    const auto ops = v.dieline();
    ASSERT_EQ(ops.size(), 36u);
    for (const CanvasOp& op : ops) EXPECT_EQ(op.kind, OpKind::Line);
    expectLine(ops[0], {61, 169, 174, 169});    // top flap of panel 1
    expectLine(ops[1], {176, 169, 263, 169});   // panel 2 flap, 2 px clear of both folds
    expectLine(ops[4], {61, 169, 61, 214});     // first flap side down to the fold at W/2
    expectLine(ops[12], {61, 214, 265, 214});   // top fold over panels 1 and 2
    expectLine(ops[16], {50, 219, 50, 300});    // glue flap edge, H/20 to 19H/20
    expectLine(ops[17], {50, 219, 61, 214});    // its upper bevel
    expectLine(ops[19], {61, 214, 61, 305});    // first panel edge within the body
    expectLine(ops[24], {61, 350, 174, 350});   // bottom flap edge of panel 1
    expectLine(ops[33], {263, 350, 263, 305});  // panel 2 bottom flap side, drawn upward
}

TEST(CartonDieline, DescribesPanelColumnsAndExtent) {
    const PixelSizes px = pixelsAt(formDefaults(BoxStyle::Carton), 0.6f, 1.0f);
    const Dieline d = buildCartonFamilyDieline(BoxStyle::Carton, px);
    const double P = px.P, L = px.L, W = px.W, H = px.H;
    ASSERT_EQ(d.panelEdges.size(), 6u);
    EXPECT_DOUBLE_EQ(d.panelEdges[1], P);
    EXPECT_DOUBLE_EQ(d.panelEdges[3], P + L + W);
    EXPECT_DOUBLE_EQ(d.panelEdges[5], P + 2 * L + 2 * W);
    EXPECT_DOUBLE_EQ(d.width, P + 2 * L + 2 * W);
    EXPECT_DOUBLE_EQ(d.height, W + H);
}

// Tissue box 150 × 120 × 120, side 75, glue 15: flat 300 × 495, 420/495 px per mm, X0 ≈ 132.73,
// Y0 50; S ≈ 63.64, L ≈ 127.27, W = H ≈ 101.82, P ≈ 12.73.
TEST(TissueBoxDieline, DefaultsDrawTheCrosswiseFlatWithAnOvalOpening) {
    const View v = drawDefaults(BoxStyle::TissueBox);
    const auto ops = v.dieline();
    ASSERT_EQ(ops.size(), 36u);
    expectLine(ops[0], {132, 50, 387, 50});    // first fold over the whole width
    expectLine(ops[1], {132, 151, 387, 151});  // fold at H
    expectLine(ops[5], {199, 457, 320, 457});  // glue flap fold again, 3 px shorter each end
    expectLine(ops[6], {132, 154, 193, 154});  // left side flap beside the top panel, cut free
    expectLine(ops[7], {193, 154, 196, 151});  // and chamfered to the fold at x = S
    expectLine(ops[22], {196, 50, 196, 457});  // side flap fold, full height
    expectLine(ops[27], {132, 50, 132, 151});  // outer edge of the first left side flap
    // 120 × 50 mm oval centred on the top panel at (S + L/2, H + W/2) ≈ (127.27, 152.73).
    const CanvasOp& opening = ops[35];
    EXPECT_EQ(opening.kind, OpKind::Ellipse);
    EXPECT_EQ(opening.x1, 209);
    EXPECT_EQ(opening.y1, 181);
    EXPECT_EQ(opening.x2, 310);
    EXPECT_EQ(opening.y2, 223);
}

TEST(TissueBoxDieline, HasNoPanelColumnsAndSpansSideFlapsAndGlueFlap) {
    const PixelSizes px = pixelsAt(formDefaults(BoxStyle::TissueBox), 0.6f, 1.0f);
    const Dieline d = buildCartonFamilyDieline(BoxStyle::TissueBox, px);
    EXPECT_TRUE(d.panelEdges.empty());
    EXPECT_DOUBLE_EQ(d.width, 2.0 * px.S + px.L);
    EXPECT_DOUBLE_EQ(d.height, 2.0 * px.W + 2.0 * px.H + px.P);
}

// Flat 200 × 150: 2.1 px per mm, X0 50, Y0 102.5; U = 420, V = 315.
TEST(FlatBySizeDieline, IsOneRectangleOfTheTypedSize) {
    const View v = drawSingleCopy(BoxStyle::FlatBySize, typedFlat(200, 150));
    const auto ops = v.dieline();
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].kind, OpKind::Rect);
    EXPECT_EQ(ops[0].x1, 50);
    EXPECT_EQ(ops[0].y1, 102);
    EXPECT_EQ(ops[0].x2, 470);
    EXPECT_EQ(ops[0].y2, 417);
}

// Bag 150 × 120 × 120, top 30, bottom 75, glue 15: flat 555 × 225, 420/555 px per mm, X0 50,
// Y0 ≈ 174.86; A ≈ 22.70, H ≈ 90.81, B ≈ 56.76; the holes 20 mm ≈ 15.14 px below the top fold.
TEST(PaperBagDieline, DefaultsDrawOutlineFoldsAndFourRopeHoles) {
    const View v = drawDefaults(BoxStyle::PaperBag);
    const auto ops = v.dieline();
    ASSERT_EQ(ops.size(), 11u);
    EXPECT_EQ(ops[0].kind, OpKind::Rect);
    EXPECT_EQ(ops[0].y1, 174);
    EXPECT_EQ(ops[0].y2, 345);
    expectLine(ops[1], {50, 197, 470, 197});  // top turn-in fold
    expectLine(ops[2], {50, 288, 470, 288});  // bottom fold
    expectLine(ops[3], {61, 174, 61, 345});   // first panel fold, full height
    const std::vector<Seg> holes = {
        {89, 212, 94, 217}, {141, 212, 146, 217}, {294, 212, 299, 217}, {345, 212, 350, 217}};
    for (size_t i = 0; i < holes.size(); ++i) {
        const CanvasOp& op = ops[7 + i];
        EXPECT_EQ(op.kind, OpKind::Ellipse) << i;
        EXPECT_EQ(op.x1, holes[i].x1) << i;
        EXPECT_EQ(op.y1, holes[i].y1) << i;
        EXPECT_EQ(op.x2, holes[i].x2) << i;
        EXPECT_EQ(op.y2, holes[i].y2) << i;
    }
}

TEST(PaperBagDieline, DescribesPanelColumnsAndExtent) {
    const PixelSizes px = pixelsAt(formDefaults(BoxStyle::PaperBag), 0.6f, 1.0f);
    const Dieline d = buildCartonFamilyDieline(BoxStyle::PaperBag, px);
    ASSERT_EQ(d.panelEdges.size(), 6u);
    EXPECT_DOUBLE_EQ(d.panelEdges[4], double(px.P) + 2.0 * px.L + px.W);
    EXPECT_DOUBLE_EQ(d.width, double(px.P) + 2.0 * px.L + 2.0 * px.W);
    EXPECT_DOUBLE_EQ(d.height, double(px.A) + px.H + px.B);
}

// Card 90 × 54: 420/90 px per mm, X0 50, Y0 134; U = 420, V = 252.
TEST(CardDieline, AllThreeCardStylesDrawTheSameRoundedRectangle) {
    for (BoxStyle style : {BoxStyle::CardSingle, BoxStyle::CardDouble, BoxStyle::CardMounted}) {
        const View v = drawSingleCopy(style, typedFlat(90, 54));
        const auto ops = v.dieline();
        ASSERT_EQ(ops.size(), 1u) << styleIndex(style);
        const CanvasOp& op = ops[0];
        EXPECT_EQ(op.kind, OpKind::RoundRect);
        EXPECT_EQ(op.x1, 50);
        EXPECT_EQ(op.y1, 134);
        EXPECT_EQ(op.x2, 470);
        EXPECT_EQ(op.y2, 386);
        EXPECT_EQ(op.cornerW, 5);
        EXPECT_EQ(op.cornerH, 5);
    }
}

TEST(CartonFamilyDieline, FlatsOnlyByTheirSizeHaveNoPanelColumns) {
    BoxDimensions d = typedFlat(90, 54);
    for (BoxStyle style : {BoxStyle::FlatBySize, BoxStyle::CardSingle}) {
        const PixelSizes px = pixelsAt(d, 0.6f, 1.0f);
        const Dieline dl = buildCartonFamilyDieline(style, px);
        EXPECT_TRUE(dl.panelEdges.empty());
        EXPECT_DOUBLE_EQ(dl.width, px.U);
        EXPECT_DOUBLE_EQ(dl.height, px.V);
    }
}

TEST(CartonFamilyDieline, StylesOfOtherFamiliesGiveNothing) {
    const PixelSizes px = pixelsAt(formDefaults(BoxStyle::Carton), 0.6f, 1.0f);
    EXPECT_TRUE(buildCartonFamilyDieline(BoxStyle::ReverseTuck, px).prims.empty());
    Canvas canvas;
    DrawState state;
    state.px = px;
    drawCartonFamilyMarks(canvas, state, BoxStyle::HandleBox);
    EXPECT_TRUE(canvas.ops().empty());
}

// ---- The tissue box opening ------------------------------------------------------------------

struct OpeningCase {
    double length, width;
    enum { None, Round, Oval } expected;
};

class TissueOpening : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(TissueOpening, FollowsTheTopPanelSize) {
    const OpeningCase c = GetParam();
    BoxDimensions dims = formDefaults(BoxStyle::TissueBox);
    dims.length = c.length;
    dims.width = c.width;
    // Half a pixel per millimetre keeps every pixel size exact, so the limits are tested on
    // the dot rather than on float rounding.
    const float s = 0.5f, k = 1.0f;
    const PixelSizes px = pixelsAt(dims, s, k);
    const Dieline d = buildCartonFamilyDieline(BoxStyle::TissueBox, px);
    const DielinePrim* e = findEllipse(d);
    if (c.expected == OpeningCase::None) {
        EXPECT_EQ(e, nullptr);
        EXPECT_EQ(d.prims.size(), 35u);
        return;
    }
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(d.prims.size(), 36u);
    EXPECT_EQ(&d.prims.back(), e);  // the opening comes after the whole outline
    const double mm = double(s) * double(k);
    const double wMm = c.expected == OpeningCase::Round ? 65 : 120;
    const double hMm = c.expected == OpeningCase::Round ? 65 : 50;
    EXPECT_NEAR((e->x2 - e->x1) / mm, wMm, 1e-6);
    EXPECT_NEAR((e->y2 - e->y1) / mm, hMm, 1e-6);
    EXPECT_NEAR((e->x1 + e->x2) / 2, double(px.S) + px.L / 2.0, 1e-9);
    EXPECT_NEAR((e->y1 + e->y2) / 2, double(px.H) + px.W / 2.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    CartonFamily, TissueOpening,
    ::testing::Values(OpeningCase{200, 200, OpeningCase::Round},  // square top of at least 70 mm
                      OpeningCase{150, 150, OpeningCase::Round},  // square wins over the oval
                      OpeningCase{200, 100, OpeningCase::Oval},
                      OpeningCase{200, 199, OpeningCase::Oval},  // nearly square is not square
                      OpeningCase{70, 70, OpeningCase::Round},   // limits inclusive
                      OpeningCase{130, 60, OpeningCase::Oval},
                      OpeningCase{129, 60, OpeningCase::None},
                      OpeningCase{130, 59, OpeningCase::None},
                      OpeningCase{69, 69, OpeningCase::None},
                      OpeningCase{120, 100, OpeningCase::None},  // too short for the oval
                      OpeningCase{150, 50, OpeningCase::None},   // too narrow for the oval
                      OpeningCase{60, 60, OpeningCase::None},    // square but below 70 mm
                      OpeningCase{0, 0, OpeningCase::None}));

// ---- Fixed pixel features and truncation ------------------------------------------------------

TEST(CartonFamilyDieline, PixelFeaturesKeepTheirSizeAtImpositionScale) {
    // In the imposition k = 1 and s may be 0.3: slots, chamfers and rope holes stay in pixels,
    // the hole depth follows the millimetres.
    const float s = 0.3f, k = 1.0f;
    {
        const PixelSizes px = pixelsAt(formDefaults(BoxStyle::Carton), s, k);
        const Dieline d = buildCartonFamilyDieline(BoxStyle::Carton, px);
        EXPECT_DOUBLE_EQ(d.prims[1].x1 - d.prims[0].x2, 2);  // slot beside panel 2's flap
        EXPECT_DOUBLE_EQ(d.prims[2].x1 - d.prims[1].x2, 2);
    }
    {
        const PixelSizes px = pixelsAt(formDefaults(BoxStyle::TissueBox), s, k);
        const Dieline d = buildCartonFamilyDieline(BoxStyle::TissueBox, px);
        EXPECT_DOUBLE_EQ(d.prims[6].y1 - px.H, 3);             // chamfer depth
        EXPECT_DOUBLE_EQ(d.prims[23].x2 - d.prims[23].x1, 3);  // glue flap chamfer
    }
    {
        const PixelSizes px = pixelsAt(formDefaults(BoxStyle::PaperBag), s, k);
        const Dieline d = buildCartonFamilyDieline(BoxStyle::PaperBag, px);
        for (size_t i = 7; i < 11; ++i) {
            const DielinePrim& hole = d.prims[i];
            ASSERT_EQ(hole.kind, PrimKind::Ellipse);
            EXPECT_DOUBLE_EQ(hole.x2 - hole.x1, 5);
            EXPECT_DOUBLE_EQ(hole.y2 - hole.y1, 5);
            EXPECT_NEAR(hole.y1 - px.A, 20 * 0.3, 1e-6);
        }
    }
}

TEST(CartonDieline, OddWidthTruncatesEachFlapCoordinateOnItsOwn) {
    // W = 11 px puts the folds on half pixels; with Y0 = 0.6 the top fold lands at 6 (not
    // 0 + 5) and the bottom flap's edge at 31 while its fold is at 26: the two flaps come out
    // 6 and 5 pixels tall.
    PixelSizes px;
    px.P = 10;
    px.L = 40;
    px.W = 11;
    px.H = 20;
    Canvas canvas;
    drawDielineAt(canvas, buildCartonFamilyDieline(BoxStyle::Carton, px), 0, 0.6f);
    const auto& ops = canvas.ops();
    ASSERT_EQ(ops.size(), 36u);
    EXPECT_EQ(ops[4].y1, 0);    // top flap side from the edge ...
    EXPECT_EQ(ops[4].y2, 6);    // ... to the top fold
    EXPECT_EQ(ops[28].y1, 31);  // bottom flap side from the edge ...
    EXPECT_EQ(ops[28].y2, 26);  // ... to the bottom fold
}

TEST(CartonFamilyDieline, TypedFlatWithoutWidthDegeneratesToALine) {
    for (BoxStyle style : {BoxStyle::FlatBySize, BoxStyle::CardDouble}) {
        const View v = drawSingleCopy(style, typedFlat(200, 0));
        const auto ops = v.dieline();
        ASSERT_EQ(ops.size(), 1u);
        EXPECT_EQ(ops[0].y1, ops[0].y2);
        EXPECT_EQ(ops[0].x1, 50);
        EXPECT_EQ(ops[0].x2, 470);
    }
}

// ---- Dimension marks ----------------------------------------------------------------------

struct MarkCounts {
    BoxStyle style;
    BoxDimensions dims;
    size_t orangeLines;  // top ticks + top line + left ticks + left lines
    std::vector<std::string> labels;
};

class CartonFamilyMarks : public ::testing::TestWithParam<MarkCounts> {};

TEST_P(CartonFamilyMarks, DrawTheirTicksAndLabelsWithoutRightSideMarks) {
    const MarkCounts c = GetParam();
    const View v = drawSingleCopy(c.style, c.dims);
    const auto marks = v.marks();
    EXPECT_EQ(marks.size(), c.orangeLines);
    EXPECT_EQ(labelTexts(v), c.labels);
    for (const CanvasOp& op : marks) EXPECT_LT(op.x1, 560) << "right-side mark";
    for (const CanvasOp& op : v.labels()) EXPECT_EQ(op.fontSize, 9);
    // Every mark comes after the whole dieline.
    const auto& all = v.canvas.ops();
    const size_t dielineOps = v.dieline().size();
    for (size_t i = 0; i < dielineOps; ++i) EXPECT_EQ(all[i].pen, kBlack) << i;
}

INSTANTIATE_TEST_SUITE_P(
    CartonFamily, CartonFamilyMarks,
    ::testing::Values(
        MarkCounts{BoxStyle::Carton,
                   formDefaults(BoxStyle::Carton),
                   4 + 1 + 2 + 1,
                   {"粘位", "盒长", "盒宽", "盒高"}},
        MarkCounts{BoxStyle::TissueBox,
                   formDefaults(BoxStyle::TissueBox),
                   3 + 1 + 5 + 2,
                   {"侧高", "盒长", "盒高", "盒宽", "粘位"}},
        MarkCounts{BoxStyle::FlatBySize, typedFlat(200, 150), 2 + 1 + 2 + 1, {"展开长", "展开宽"}},
        MarkCounts{BoxStyle::PaperBag,
                   formDefaults(BoxStyle::PaperBag),
                   4 + 1 + 4 + 1,
                   {"粘位", "手提袋长", "手提袋宽", "顶高", "手提", "袋高", "底高"}},
        MarkCounts{BoxStyle::CardSingle, typedFlat(90, 54), 6, {"卡牌长", "卡牌宽"}},
        MarkCounts{BoxStyle::CardDouble, typedFlat(90, 54), 6, {"卡牌长", "卡牌宽"}},
        MarkCounts{BoxStyle::CardMounted, typedFlat(90, 54), 6, {"卡牌长", "卡牌宽"}}));

TEST(CartonMarks, SitBesideTheGlueFlapPanelsAndBody) {
    const View v = drawDefaults(BoxStyle::Carton);
    const auto marks = v.marks();
    ASSERT_EQ(marks.size(), 8u);
    // Ticks 40 to 50 px above the flat (Y0 ≈ 169.19) at x = 0, P, P + L, P + L + W.
    expectLine(marks[0], {50, 119, 50, 129});
    expectLine(marks[1], {61, 119, 61, 129});
    expectLine(marks[2], {174, 119, 174, 129});
    expectLine(marks[3], {265, 119, 265, 129});
    expectLine(marks[4], {50, 124, 265, 124});
    // The body height only: ticks at the two folds and the line between them.
    expectLine(marks[5], {0, 214, 10, 214});
    expectLine(marks[6], {0, 305, 10, 305});
    expectLine(marks[7], {5, 214, 5, 305});
    const auto labels = v.labels();
    expectLabel(labels, "粘位", 44, 134);   // 50 + P/2 − 11
    expectLabel(labels, "盒长", 107, 134);  // 50 + P + L/2 − 11
    expectLabel(labels, "盒宽", 209, 134);  // 50 + P + L + W/2 − 11
    for (const CanvasOp& op : labels) EXPECT_EQ(op.pen, kGrey);
}

TEST(TissueBoxMarks, MeasureSideLengthBodyPanelsAndGlueFlap) {
    const View v = drawDefaults(BoxStyle::TissueBox);
    const auto marks = v.marks();
    ASSERT_EQ(marks.size(), 11u);
    expectLine(marks[1], {196, 0, 196, 10});   // tick at S
    expectLine(marks[2], {323, 0, 323, 10});   // tick at S + L
    expectLine(marks[3], {132, 5, 323, 5});    // top line to S + L
    expectLine(marks[5], {82, 151, 92, 151});  // left tick at H
    expectLine(marks[7], {82, 457, 92, 457});  // left tick at the glue fold
    expectLine(marks[9], {87, 50, 87, 253});   // 0 to H + W
    const auto labels = v.labels();
    expectLabel(labels, "侧高", 153, 15);
    expectLabel(labels, "盒高", 97, 95);
    expectLabel(labels, "盒宽", 97, 197);
    expectLabel(labels, "粘位", 97, 458);
}

TEST(PaperBagMarks, StackTheBodyLabelInTwoLines) {
    const View v = drawDefaults(BoxStyle::PaperBag);
    const auto labels = v.labels();
    // Y0 ≈ 174.86, A ≈ 22.70, H ≈ 90.81: the body's middle is at ≈ 242.99.
    expectLabel(labels, "手提袋长", 96, 139);  // 50 + P + L/2 − 22
    expectLabel(labels, "顶高", 15, 181);
    expectLabel(labels, "手提", 15, 235);
    expectLabel(labels, "袋高", 15, 249);
    expectLabel(labels, "底高", 15, 311);
    const auto marks = v.marks();
    ASSERT_EQ(marks.size(), 10u);
    expectLine(marks[9], {5, 174, 5, 345});  // one line over the whole height
}

TEST(FlatMarks, ThreeCharacterLabelsAreCentredWithTheirOwnOffsets) {
    const View v = drawSingleCopy(BoxStyle::FlatBySize, typedFlat(200, 150));
    const auto labels = v.labels();
    // U = 420, V = 315 at X0 50, Y0 102.5.
    expectLabel(labels, "展开长", 244, 67);  // 50 + 210 − 16
    expectLabel(labels, "展开宽", 10, 255);  // −40 from X0; 102.5 + 157.5 − 5
}

// ---- Bad input ------------------------------------------------------------------------------

TEST(CartonFamilyDieline, AbsurdValuesNeitherCrashNorChangeTheShape) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<double> values = {0, -150, 1e300, -1e300, nan, inf, 1e-300};
    const std::vector<std::pair<BoxStyle, size_t>> styles = {
        {BoxStyle::Carton, 36},    {BoxStyle::FlatBySize, 1}, {BoxStyle::PaperBag, 11},
        {BoxStyle::CardSingle, 1}, {BoxStyle::CardDouble, 1}, {BoxStyle::CardMounted, 1}};
    for (double value : values) {
        BoxDimensions d{value, value, value, value, value, value, value, value, value, value};
        for (float k : {1.0f, 0.0f, std::numeric_limits<float>::quiet_NaN()}) {
            const PixelSizes px = pixelsAt(d, 0.6f, k);
            for (auto [style, count] : styles)
                EXPECT_EQ(buildCartonFamilyDieline(style, px).prims.size(), count);
            const size_t tissue = buildCartonFamilyDieline(BoxStyle::TissueBox, px).prims.size();
            EXPECT_TRUE(tissue == 35u || tissue == 36u);
            for (int i = 6; i <= 12; ++i) {
                Canvas canvas;
                DrawState state;
                state.drawZoom = k;
                state.originX = static_cast<float>(value);
                state.originY = 50;
                drawDieline(canvas, state, styleFromIndex(i), d);
                drawDimensionMarks(canvas, state, styleFromIndex(i));
                EXPECT_FALSE(canvas.ops().empty());
            }
        }
    }
}

}  // namespace
}  // namespace tessavir
