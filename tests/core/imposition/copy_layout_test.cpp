// Lattices of copies: only the copies that a window can show are ever listed, whatever the
// counts, and loops over a count run over its whole part.

#include "core/imposition/copy_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace tessavir {
namespace {

// One lattice of square copies: size serves as both width and height. Pitches go in as given, so
// tests can pass zero, negative or NaN ones.
BlockLayout grid(double columns, double rows, double pitchX, double pitchY, double size = 5) {
    BlockLayout b;
    b.laidOut = true;
    CopyLattice l;
    l.columns = columns;
    l.rows = rows;
    l.columnPitch = pitchX;
    l.rowPitch = pitchY;
    l.copyWidth = size;
    l.copyHeight = size;
    b.lattices.push_back(l);
    return b;
}

// The visitor accepts each copy, so only the lattice, the window and the limit end the visit.
std::vector<CopyPlacement> visible(const BlockLayout& b, const SheetWindow& w,
                                   std::size_t limit = 1000000) {
    std::vector<CopyPlacement> out;
    forEachVisibleCopy(b, 0, 0, w, limit, [&](const CopyPlacement& p) {
        out.push_back(p);
        return true;
    });
    return out;
}

// A count just under 3 yields 3, so a small rounding error does not cost a loop, while 2.5 is cut
// to 2. Negative, NaN and infinite counts run no loop.
TEST(CopyLayout, LoopCountTakesTheWholePart) {
    const std::pair<double, double> cases[] = {
        {1, 1},
        {2.5, 2},
        {2.99999999999, 3},
        {0.5, 0},
        {0, 0},
        {-3, 0},
        {1e15, 1e15},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 0},
    };
    for (auto [count, loops] : cases) EXPECT_EQ(loopCount(count), loops) << count;
}

// 1e300 exceeds the largest float, about 3.4e38, and must become infinity with its sign kept. NaN
// equals nothing, itself included, hence isnan.
TEST(CopyLayout, ExtentsSaturateBeyondTheFloatRange) {
    EXPECT_EQ(toExtent(1e300), std::numeric_limits<float>::infinity());
    EXPECT_EQ(toExtent(-1e300), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(toExtent(555), 555.0f);
    EXPECT_TRUE(std::isnan(toExtent(std::numeric_limits<double>::quiet_NaN())));
}

TEST(CopyLayout, OnlyCopiesMeetingTheWindowAreVisited) {
    // Copies 5 wide every 10: those starting from −5 to 100 meet [0, 100].
    const auto copies = visible(grid(1000, 1000, 10, 10), {0, 0, 100, 50});
    // Columns start at 0, 10 … 100 and rows at 0, 10 … 50. The last of each only touch the
    // window's edge and still count.
    EXPECT_EQ(copies.size(), 11u * 6u);
    for (const CopyPlacement& p : copies) {
        EXPECT_GE(p.x + 5, 0);
        EXPECT_LE(p.x, 100);
        EXPECT_LE(p.y, 50);
    }
    // A window beside the block shows nothing.
    EXPECT_TRUE(visible(grid(3, 3, 10, 10), {100, 0, 200, 50}).empty());
}

TEST(CopyLayout, AbsurdCountsStayBoundedByTheWindow) {
    const auto copies = visible(grid(99999, 5000, 561, 261, 555), {0, 0, 1200, 1200});
    // Starts up to 1200 are 0, 561 and 1122 across, and 0, 261, 522, 783 and 1044 down.
    EXPECT_EQ(copies.size(), 3u * 5u);
    const auto huge = visible(grid(1e15, 1e15, 1, 1, 1), {0, 0, 20, 20});
    EXPECT_EQ(huge.size(), 21u * 21u);
    // Far into a huge lattice the indices still advance.
    BlockLayout far = grid(1e18, 1, 1, 1, 1);
    // Doubles near 1e17 lie 16 apart, so adding 1 to such a value gives it back unchanged, and a
    // loop stepping that way would not end.
    const auto distant = visible(far, {1e17, 0, 1e17 + 100, 1});
    EXPECT_FALSE(distant.empty());
    EXPECT_LE(distant.size(), 200u);
}

TEST(CopyLayout, CopiesOnOneAnotherAreVisitedOnce) {
    // With a column pitch of 0 all 99999 columns share one x, so each of the 3 rows gives a single
    // copy.
    const auto stacked = visible(grid(99999, 3, 0, 10), {0, 0, 100, 100});
    EXPECT_EQ(stacked.size(), 3u);
}

TEST(CopyLayout, NegativePitchesRunTheOtherWay) {
    // Rows moving up: row k at −20·k; those meeting [−50, 0] are k = 0, 1, 2.
    const auto rows = visible(grid(1, 100, 10, -20), {0, -50, 10, 0});
    ASSERT_EQ(rows.size(), 3u);
    // Copies come in row order, not by rising y: 0, −20, −40.
    EXPECT_DOUBLE_EQ(rows[2].y, -40);
}

TEST(CopyLayout, LimitAndRefusalStopTheVisit) {
    EXPECT_EQ(visible(grid(100, 100, 1, 1), {0, 0, 1000, 1000}, 7).size(), 7u);
    std::size_t seen = 0;
    // The fourth call returns false and is still counted: 4, not 3.
    const std::size_t visited =
        forEachVisibleCopy(grid(10, 10, 1, 1), 0, 0, {0, 0, 100, 100}, 1000,
                           [&](const CopyPlacement&) { return ++seen < 4; });
    EXPECT_EQ(visited, 4u);
}

TEST(CopyLayout, NonFiniteInputsPlaceNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(visible(grid(10, 10, nan, 1), {0, 0, 100, 100}).empty());
    EXPECT_TRUE(visible(grid(10, 10, 1, 1, nan), {0, 0, 100, 100}).empty());
}

TEST(CopyLayout, AllPlacementsListsEveryCopyColumnByColumn) {
    BlockLayout b = grid(2, 3, 100, 50);
    // Rows run fastest: index 1 is the second row of the first column, y = 12 + 50, and index 3
    // opens the second column, x = 8 + 100.
    const auto all = allPlacements(b, 8, 12);
    ASSERT_EQ(all.size(), 6u);
    EXPECT_DOUBLE_EQ(all[0].x, 8);
    EXPECT_DOUBLE_EQ(all[0].y, 12);
    EXPECT_DOUBLE_EQ(all[1].y, 62);
    EXPECT_DOUBLE_EQ(all[3].x, 108);
}

}  // namespace
}  // namespace tessavir
