// The imposed sheet drawn again in millimetres: every copy where the layout places it, in the
// shape of its piece and turn, on the sheet; the paper and the press ranges from the frame's
// corner as the canvas draws them.

#include "core/export/sheet_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "../support/layout_request.h"
#include "core/imposition/method_worker.h"
#include "core/imposition/place_block.h"

namespace tessavir::testing {
namespace {

SheetDrawingInput inputFor(const LayoutRequest& request, LayoutMethod method) {
    SheetDrawingInput in;
    in.style = request.style;
    in.dims = request.dims;
    in.block = layoutFor(method, request);
    const BlockPlacement placed =
        placeBlock(in.block.extentAcross, in.block.extentDown, request.params);
    in.blockLeft = placed.originX;
    in.blockTop = placed.originY;
    in.sheetLength = placed.size.imposedLength;
    in.sheetWidth = placed.size.imposedWidth;
    return in;
}

TEST(SheetDrawing, EveryCopyLiesWhereTheLayoutPutsItInsideTheSheet) {
    struct Case {
        BoxStyle style;
        LayoutMethod method;
        double across, down;
        bool twoPiece;
        double shift;
    };
    // Whole copies upright and turned, and the two pieces of a two-piece joint side by side.
    const Case cases[] = {
        {BoxStyle::ReverseTuck, LayoutMethod::One, 2, 2, false, 0},
        {BoxStyle::ReverseTuck, LayoutMethod::Two, 3, 2, false, 2.5},
        {BoxStyle::Carton, LayoutMethod::Two, 2, 3, true, 0},
        {BoxStyle::HandleBox, LayoutMethod::Three, 2, 2, true, 2.5},
        {BoxStyle::TuckTopLockBottom, LayoutMethod::Four, 2, 2, false, 0},
        {BoxStyle::CardSingle, LayoutMethod::One, 5, 4, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(styleIndex(c.style));
        LayoutRequest request = layoutRequest(c.style, c.across, c.down);
        request.twoPiece = c.twoPiece;
        SheetDrawingInput in = inputFor(request, c.method);
        ASSERT_TRUE(in.block.laidOut);
        in.edgeShift = c.shift;
        const SheetDrawing d = sheetDrawing(in);
        const std::vector<CopyPlacement> placed =
            allPlacements(in.block, in.blockLeft, in.blockTop);
        ASSERT_EQ(d.copies.size(), placed.size());
        EXPECT_TRUE(d.everyCopy);
        EXPECT_NEAR(d.sheet.left, c.shift, 1e-9);
        EXPECT_NEAR(d.sheet.bottom, -c.shift, 1e-9);
        EXPECT_NEAR(d.sheet.width(), in.sheetLength, 1e-9);
        EXPECT_NEAR(d.sheet.height(), in.sheetWidth, 1e-9);
        std::set<std::pair<CopyPiece, CopyTurn>> kinds;
        for (size_t i = 0; i < placed.size(); ++i) {
            kinds.insert({placed[i].piece, placed[i].turn});
            EXPECT_NEAR(d.copies[i].at.x, d.sheet.left + placed[i].x, 1e-9);
            EXPECT_NEAR(d.copies[i].at.y, d.sheet.top + placed[i].y, 1e-9);
            // The knife stays on the sheet, within the margins the layout leaves.
            const DrawingBounds rules = ruleBounds(d.shapes.at(d.copies[i].shape));
            EXPECT_GE(d.copies[i].at.x + rules.left, d.sheet.left - 1e-6);
            EXPECT_LE(d.copies[i].at.x + rules.right, d.sheet.right + 1e-6);
            EXPECT_GE(d.copies[i].at.y + rules.top, d.sheet.top - 1e-6);
            EXPECT_LE(d.copies[i].at.y + rules.bottom, d.sheet.bottom + 1e-6);
        }
        EXPECT_EQ(d.shapes.size(), kinds.size());  // each kind of copy is made once
    }
}

TEST(SheetDrawing, ShapesAreTheDieRulesOfEachPieceAndTurn) {
    // Method 1 of the reverse tuck turns every other row upside down.
    const SheetDrawing d =
        sheetDrawing(inputFor(layoutRequest(BoxStyle::ReverseTuck, 1, 2), LayoutMethod::One));
    ASSERT_EQ(d.copies.size(), 2u);
    const DieDrawing single =
        dieDrawing(BoxStyle::ReverseTuck, layoutRequest(BoxStyle::ReverseTuck, 1, 1).dims);
    for (const SheetCopy& c : d.copies) {
        const DieDrawing& shape = d.shapes[c.shape];
        EXPECT_TRUE(shape.texts.empty());  // no dimension marks on a sheet
        EXPECT_EQ(shape.lines.size(),
                  single.lines.size() -
                      static_cast<size_t>(std::count_if(
                          single.lines.begin(), single.lines.end(),
                          [](const DieLine& l) { return l.kind == LineKind::Dimension; })));
        EXPECT_NEAR(ruleBounds(shape).width(), 555, 1e-6);
        EXPECT_NEAR(ruleBounds(shape).height(), 390, 1e-6);
    }
}

TEST(SheetDrawing, SheetsBeyondTheLimitDrawTheFirstCopiesOnly) {
    SheetDrawingInput in =
        inputFor(layoutRequest(BoxStyle::CardSingle, 100, 60), LayoutMethod::One);
    const SheetDrawing d = sheetDrawing(in);
    EXPECT_FALSE(d.everyCopy);
    EXPECT_EQ(d.copies.size(), kMaxProofCopies);
}

TEST(SheetDrawing, PaperLiesOnTheFrameCornerWithItsLengthAlongTheSheetsLongSide) {
    struct Case {
        const char* what;
        PaperOutline paper;
        DrawingBounds expected;
        size_t cuts;
    };
    // By paper, manual or by press, sheet paper, grain changed; paper 卷筒宽 × 卷筒长, sheet.
    const Case cases[] = {
        {"sheet", {false, true, true, false, 1092, 787, 1000, 700}, {0, -787, 1092, 0}, 0},
        {"sheet across", {false, true, true, false, 1092, 787, 500, 700}, {0, -1092, 787, 0}, 0},
        {"custom", {true, false, false, false, 1300, 800, 1000, 700}, {0, -800, 1300, 0}, 0},
        // Three sheets across the roll's width: two lines between them.
        {"roll", {false, true, false, false, 1230, 605, 600, 400}, {0, -1230, 605, 0}, 2},
        {"roll turned", {false, true, false, true, 1230, 605, 600, 400}, {0, -605, 1230, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SheetDrawingInput in;
        in.paper = c.paper;
        const SheetDrawing d = sheetDrawing(in);
        ASSERT_TRUE(d.hasPaper);
        EXPECT_DOUBLE_EQ(d.paper.left, c.expected.left);
        EXPECT_DOUBLE_EQ(d.paper.top, c.expected.top);
        EXPECT_DOUBLE_EQ(d.paper.right, c.expected.right);
        EXPECT_DOUBLE_EQ(d.paper.bottom, c.expected.bottom);
        EXPECT_EQ(d.paperCuts.size(), c.cuts);
    }
    SheetDrawingInput in;
    in.paper = {false, false, true, false, 1092, 787, 1000, 700};  // no mode selected
    EXPECT_FALSE(sheetDrawing(in).hasPaper);
}

TEST(SheetDrawing, PressRangesAreTheCanvassCornersWithTheirLabels) {
    SheetDrawingInput in;
    PrintRange quarter{"740", "520", "300", "200", true, ""};
    PrintRange half{"1040", "720", "400", "300", true, ""};
    PrintRange custom{"900", "600", "100", "100", false, "海德堡"};
    in.ranges = {quarter, half, PrintRange{}, custom, PrintRange{}};
    in.orientation = FrameOrientation::LengthAlongY;
    const SheetDrawing d = sheetDrawing(in);
    ASSERT_EQ(d.ranges.size(), 2u);
    EXPECT_EQ(d.ranges[0].label, "四开机印刷范围(min：300 x 200 mm； max：740 x 520 mm)");
    EXPECT_EQ(d.ranges[0].colour, kFirstRangeBlue);
    EXPECT_EQ(d.ranges[1].colour, kSecondRangeGreen);
    // Length along y: the largest sheet's corner of 四开机 lies at x 520, y 740 above the corner.
    ASSERT_EQ(d.ranges[0].corners.size(), 4u);
    EXPECT_DOUBLE_EQ(d.ranges[0].corners[2].a.x, 0);
    EXPECT_DOUBLE_EQ(d.ranges[0].corners[2].a.y, -740);
    EXPECT_DOUBLE_EQ(d.ranges[0].corners[2].b.x, 520);
    const DrawingBounds all = sheetDrawingBounds(d);
    EXPECT_DOUBLE_EQ(all.top, -1040);
    EXPECT_DOUBLE_EQ(all.right, 720);
}

}  // namespace
}  // namespace tessavir::testing
