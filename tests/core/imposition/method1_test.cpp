// Layout method 1 per style: the block extents, the sheet that placeBlock makes of them, and
// where each row lies and how it is turned.

#include "core/imposition/method1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../support/layout_request.h"
#include "core/common/numbers.h"
#include "core/imposition/place_block.h"

namespace tessavir {
namespace {

using testing::layoutRequest;

struct SheetCase {
    const char* name;
    LayoutRequest request;
    float across, down;
    std::string length, width;
};

LayoutRequest withLock(LayoutRequest r, double lock) {
    r.dims.lock = lock;
    return r;
}

LayoutRequest card(BoxStyle style, double across, double down) {
    LayoutRequest r = layoutRequest(style, across, down);
    r.dims.unfoldedLength = 90;
    r.dims.unfoldedWidth = 54;
    return r;
}

TEST(Method1, ExtentsAndSheetPerStyle) {
    const SheetCase cases[] = {
        {"reverse tuck, one copy", layoutRequest(BoxStyle::ReverseTuck, 1, 1), 555, 390, "571",
         "410"},
        {"reverse tuck nests every row", layoutRequest(BoxStyle::ReverseTuck, 2, 2), 1116, 651,
         "1132", "671"},
        {"straight tuck nests like the reverse tuck", layoutRequest(BoxStyle::StraightTuck, 2, 2),
         1116, 651, "1132", "671"},
        {"lock bottom, facing pair", layoutRequest(BoxStyle::TuckTopLockBottom, 1, 2), 555, 531,
         "571", "551"},
        {"lock bottom, pair and a single row", layoutRequest(BoxStyle::TuckTopLockBottom, 1, 3),
         555, 867, "575", "883"},
        {"hanger at the lid's height: no nest",
         withLock(layoutRequest(BoxStyle::HangerBox, 1, 2), 135), 555, 666, "575", "682"},
        {"hanger above the lid nests by the difference",
         withLock(layoutRequest(BoxStyle::HangerBox, 1, 2), 160), 555, 691, "575", "707"},
        {"handle box stacks plain rows", withLock(layoutRequest(BoxStyle::HandleBox, 1, 2), 120),
         555, 636, "575", "652"},
        {"handle-lock box nests by the tuck", layoutRequest(BoxStyle::HandleLockBox, 1, 2), 555,
         651, "575", "667"},
        {"carton", layoutRequest(BoxStyle::Carton, 2, 3), 1116, 732, "1132", "752"},
        {"tissue box lies across", withLock(layoutRequest(BoxStyle::TissueBox, 2, 1), 75), 606, 495,
         "622", "515"},
        {"paper bag", withLock(layoutRequest(BoxStyle::PaperBag, 1, 1), 30), 555, 225, "571",
         "245"},
    };
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(c.name);
        const BlockLayout block = method1Layout(c.request);
        ASSERT_TRUE(block.laidOut);
        EXPECT_FLOAT_EQ(block.extentAcross, c.across);
        EXPECT_FLOAT_EQ(block.extentDown, c.down);
        const BlockPlacement sheet =
            placeBlock(block.extentAcross, block.extentDown, c.request.params);
        EXPECT_EQ(formatNumber(sheet.size.imposedLength), c.length);
        EXPECT_EQ(formatNumber(sheet.size.imposedWidth), c.width);
    }
}

TEST(Method1, FlatsAndCardsUseTheTypedSize) {
    LayoutRequest flat = card(BoxStyle::FlatBySize, 3, 2);
    const BlockLayout block = method1Layout(flat);
    EXPECT_FLOAT_EQ(block.extentAcross, 282);
    EXPECT_FLOAT_EQ(block.extentDown, 114);
    EXPECT_FALSE(block.cardMargins);
    for (BoxStyle style : {BoxStyle::CardSingle, BoxStyle::CardDouble, BoxStyle::CardMounted}) {
        const BlockLayout cards = method1Layout(card(style, 3, 2));
        EXPECT_FLOAT_EQ(cards.extentAcross, 282);
        EXPECT_TRUE(cards.cardMargins);
    }
}

struct Row {
    double y;
    CopyTurn turn;
};

// The rows of a one-column layout, top to bottom.
std::vector<Row> rowsOf(const LayoutRequest& r) {
    const BlockLayout block = method1Layout(r);
    std::vector<CopyPlacement> copies = allPlacements(block, 0, 0);
    std::sort(copies.begin(), copies.end(),
              [](const CopyPlacement& a, const CopyPlacement& b) { return a.y < b.y; });
    std::vector<Row> rows;
    for (const CopyPlacement& c : copies) rows.push_back({c.y, c.turn});
    return rows;
}

void expectRows(const std::vector<Row>& actual, const std::vector<Row>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9);
        EXPECT_EQ(actual[i].turn, expected[i].turn);
    }
}

constexpr CopyTurn Up = CopyTurn::Upright;
constexpr CopyTurn Inv = CopyTurn::Inverted;
constexpr CopyTurn Half = CopyTurn::HalfTurned;

TEST(Method1, RowSchemesPlaceAndTurnRows) {
    // Reverse tuck: every row upright, each 390 − 135 + 6 below the last.
    expectRows(rowsOf(layoutRequest(BoxStyle::ReverseTuck, 1, 3)), {{0, Up}, {261, Up}, {522, Up}});
    // Straight tuck: the same pitch, every second row inverted.
    expectRows(rowsOf(layoutRequest(BoxStyle::StraightTuck, 1, 4)),
               {{0, Up}, {261, Inv}, {522, Up}, {783, Inv}});
    // Facing pairs, even count: the first row of each pair turned, pairs overlap by N.
    expectRows(rowsOf(layoutRequest(BoxStyle::TuckTopLockBottom, 1, 2)), {{0, Inv}, {201, Up}});
    expectRows(rowsOf(layoutRequest(BoxStyle::TuckTopLockBottom, 1, 4)),
               {{0, Inv}, {201, Up}, {537, Inv}, {738, Up}});
    // Odd count: the first row stands alone, meeting the next bottom to bottom.
    expectRows(rowsOf(layoutRequest(BoxStyle::TuckTopLockBottom, 1, 3)),
               {{0, Up}, {336, Inv}, {537, Up}});
    // Half turns for the hanger and handle-lock boxes.
    expectRows(rowsOf(layoutRequest(BoxStyle::HandleLockBox, 1, 2)), {{0, Half}, {321, Up}});
    expectRows(rowsOf(withLock(layoutRequest(BoxStyle::HangerBox, 1, 3), 160)),
               {{0, Up}, {361, Half}, {697, Up}});
    // Plain rows.
    expectRows(rowsOf(layoutRequest(BoxStyle::Carton, 1, 3)), {{0, Up}, {246, Up}, {492, Up}});
}

TEST(Method1, ColumnsStepByCopyLengthAndGap) {
    const BlockLayout block = method1Layout(layoutRequest(BoxStyle::ReverseTuck, 3, 1));
    const std::vector<CopyPlacement> copies = allPlacements(block, 8, 8);
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_DOUBLE_EQ(copies[0].x, 8);
    EXPECT_DOUBLE_EQ(copies[1].x, 8 + 561);
    EXPECT_DOUBLE_EQ(copies[2].x, 8 + 2 * 561);
    for (const CopyPlacement& c : copies) EXPECT_DOUBLE_EQ(c.y, 8);

    const BlockLayout tissue =
        method1Layout(withLock(layoutRequest(BoxStyle::TissueBox, 2, 1), 75));
    EXPECT_DOUBLE_EQ(allPlacements(tissue, 0, 0)[1].x, 300 + 6);
}

TEST(Method1, FractionalCountsLoopOverTheWholePart) {
    // Plain and nested rows: 2.5 rows are two rows, the extent uses the count as it stands.
    const BlockLayout nested = method1Layout(layoutRequest(BoxStyle::ReverseTuck, 1.5, 2.5));
    EXPECT_FLOAT_EQ(nested.extentDown, 390 * 2.5 - 129 * 1.5);
    EXPECT_EQ(allPlacements(nested, 0, 0).size(), 2u);
    // Facing pairs read the count's parity as a real: 2.5 is neither odd nor even.
    const BlockLayout pairs = method1Layout(layoutRequest(BoxStyle::TuckTopLockBottom, 1, 2.5));
    EXPECT_FLOAT_EQ(pairs.extentDown, 330 * 2.5 - 135 + 6 * 1.5);
    EXPECT_TRUE(allPlacements(pairs, 0, 0).empty());
}

TEST(Method1, HangerTieAllowsTheTolerance) {
    // K a hair below W + T still counts as the hanger standing at the lid's height.
    LayoutRequest r = withLock(layoutRequest(BoxStyle::HangerBox, 1, 2), 135 - 5e-8);
    EXPECT_NEAR(method1Layout(r).extentDown, 666, 1e-3);
    r.dims.lock = 134;
    EXPECT_FLOAT_EQ(method1Layout(r).extentDown, 330 * 2 - 1 + 6);
}

TEST(Method1, DegenerateInputsGiveFormulaResults) {
    // Zero dimensions: zero-sized copies, gaps only.
    LayoutRequest zero = layoutRequest(BoxStyle::ReverseTuck, 3, 2);
    zero.dims = BoxDimensions{};
    const BlockLayout flat = method1Layout(zero);
    EXPECT_FLOAT_EQ(flat.extentAcross, 12);
    EXPECT_FLOAT_EQ(flat.extentDown, 6);
    // A nest deeper than a row pitch: rows move up over one another, as the formulas say.
    LayoutRequest deep = layoutRequest(BoxStyle::ReverseTuck, 1, 3);
    deep.dims.height = 0;
    deep.dims.lock = -300;
    deep.params.vGap = 0;
    const BlockLayout overlapping = method1Layout(deep);
    EXPECT_FLOAT_EQ(overlapping.extentDown, 270 * 3 - 435 * 2);
    // Absurd counts: the lattice holds them without listing them.
    const BlockLayout huge = method1Layout(layoutRequest(BoxStyle::TuckTopLockBottom, 99999, 5000));
    ASSERT_EQ(huge.lattices.size(), 2u);
    EXPECT_DOUBLE_EQ(huge.lattices[0].columns, 99999);
    EXPECT_DOUBLE_EQ(huge.lattices[0].rows + huge.lattices[1].rows, 5000);
}

TEST(Method1, TwoPieceLaysOutTheSelectedPlate) {
    LayoutRequest r = layoutRequest(BoxStyle::TuckTopLockBottom, 1, 1);
    r.twoPiece = true;
    r.plate = Plate::One;
    BlockLayout block = method1Layout(r);
    EXPECT_FLOAT_EQ(block.extentAcross, 285);
    EXPECT_FLOAT_EQ(block.extentDown, 330);
    ASSERT_EQ(allPlacements(block, 0, 0).size(), 1u);
    EXPECT_EQ(allPlacements(block, 0, 0)[0].piece, CopyPiece::PieceOne);
    BlockPlacement sheet = placeBlock(block.extentAcross, block.extentDown, r.params);
    EXPECT_EQ(formatNumber(sheet.size.imposedLength), "305");
    EXPECT_EQ(formatNumber(sheet.size.imposedWidth), "346");

    r.plate = Plate::Two;
    block = method1Layout(r);
    EXPECT_FLOAT_EQ(block.extentDown, 235);
    EXPECT_EQ(allPlacements(block, 0, 0)[0].piece, CopyPiece::PieceTwo);
    sheet = placeBlock(block.extentAcross, block.extentDown, r.params);
    EXPECT_EQ(formatNumber(sheet.size.imposedLength), "301");
    EXPECT_EQ(formatNumber(sheet.size.imposedWidth), "255");

    // Neither plate: nothing is laid out (except for the styles whose halves are alike).
    r.plate = Plate::None;
    EXPECT_FALSE(method1Layout(r).laidOut);
    r.style = BoxStyle::Carton;
    EXPECT_TRUE(method1Layout(r).laidOut);
    EXPECT_EQ(plateToPiece(BoxStyle::PaperBag, Plate::Two), CopyPiece::PieceOne);
    // A style without the joint ignores the flag.
    r.style = BoxStyle::ReverseTuck;
    EXPECT_FLOAT_EQ(method1Layout(r).extentAcross, 555);
}

}  // namespace
}  // namespace tessavir
