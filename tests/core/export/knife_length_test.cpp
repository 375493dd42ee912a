// The rule of one copy that a die is priced by: the cut and crease lines as the exports write
// them, each rule once.

#include "core/export/knife_length.h"

#include <gtest/gtest.h>

#include <numbers>

#include "../support/layout_request.h"
#include "core/export/sheet_drawing.h"
#include "core/imposition/method_worker.h"
#include "core/imposition/place_block.h"

namespace tessavir::testing {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(KnifeLength, LinesAndArcsOfCutAndCreaseCountDimensionsDoNot) {
    DieDrawing d;
    d.lines = {{LineKind::Cut, {0, 0}, {30, 40}},       // 50
               {LineKind::Crease, {0, 10}, {100, 10}},  // 100
               {LineKind::Dimension, {0, -20}, {100, -20}}};
    d.arcs = {{LineKind::Cut, {50, 50}, 10, 0, 180},  // 10π
              {LineKind::Crease, {0, 0}, 2, 0, 360},  // 4π
              {LineKind::Dimension, {0, 0}, 5, 0, 360}};
    EXPECT_DOUBLE_EQ(ruleLength(d), 150 + 14 * kPi);
}

TEST(KnifeLength, ARuleSharedByTwoPanelsIsOneRule) {
    // Two 100 × 50 panels side by side, each drawn as a frame, and a crease laid over the edge
    // they share: the die has the outline (2 × 200 + 2 × 50) and one knife between them.
    Dieline d;
    d.width = 200;
    d.height = 50;
    DielineBuilder b{d};
    b.rect(0, 0, 100, 50);
    b.rect(100, 0, 200, 50);
    b.crease(100, 0, 100, 50);
    EXPECT_DOUBLE_EQ(ruleLength(dieRules(d)), 550);
}

TEST(KnifeLength, FlatsByHand) {
    BoxDimensions dims;
    dims.unfoldedLength = 90;
    dims.unfoldedWidth = 54;
    // A plain 90 × 54 frame: 2 × (90 + 54) mm.
    EXPECT_DOUBLE_EQ(knifeMetresOfCopy(BoxStyle::FlatBySize, dims, CopyPiece::WholeCopy), 0.288);
    // A card's corners are quarter circles of 2.5 mm: the straight sides lose 4 × 2 × 2.5 mm and
    // the corners add one circle of 2π × 2.5 mm.
    EXPECT_NEAR(knifeMetresOfCopy(BoxStyle::CardSingle, dims, CopyPiece::WholeCopy),
                (288 - 20 + 5 * kPi) / 1000, 1e-12);
}

// The sum over the copies of a sheet, as its proof draws them.
double proofRuleLength(const SheetDrawing& sheet) {
    double mm = 0;
    for (const SheetCopy& c : sheet.copies) mm += ruleLength(sheet.shapes[c.shape]);
    return mm;
}

TEST(KnifeLength, PiecesAreTheRulesTheProofDrawsForThemWhateverTheirTurn) {
    struct Case {
        BoxStyle style;
        LayoutMethod method;
    };
    // Both pieces on one sheet: upright and quarter-turned (lock bottom), upright and
    // half-turned (handle box), and the two alike halves of a carton.
    const Case cases[] = {{BoxStyle::TuckTopLockBottom, LayoutMethod::Three},
                          {BoxStyle::HandleBox, LayoutMethod::Three},
                          {BoxStyle::HandleLockBox, LayoutMethod::Two},
                          {BoxStyle::Carton, LayoutMethod::Two}};
    for (const Case& c : cases) {
        SCOPED_TRACE(styleIndex(c.style));
        LayoutRequest request = layoutRequest(c.style, 1, 1);
        request.twoPiece = true;
        SheetDrawingInput in;
        in.style = request.style;
        in.dims = request.dims;
        in.block = layoutFor(c.method, request);
        ASSERT_TRUE(in.block.laidOut);
        const SheetDrawing sheet = sheetDrawing(in);
        ASSERT_EQ(sheet.copies.size(), 2u);
        const double expected =
            knifeMetresOfCopy(c.style, request.dims, plateToPiece(c.style, Plate::One)) +
            knifeMetresOfCopy(c.style, request.dims, plateToPiece(c.style, Plate::Two));
        EXPECT_NEAR(proofRuleLength(sheet) / 1000, expected, 1e-9);
        // A piece has less rule than the whole box; both together more, by the edge where
        // the flat is cut and the second piece's own glue flap.
        const double whole = knifeMetresOfCopy(c.style, request.dims, CopyPiece::WholeCopy);
        const double one = knifeMetresOfCopy(c.style, request.dims, CopyPiece::PieceOne);
        EXPECT_LT(one, whole);
        EXPECT_GT(expected, whole);
    }
}

}  // namespace
}  // namespace tessavir::testing
