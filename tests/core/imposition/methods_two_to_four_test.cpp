// Layout methods 2, 3 and 4 per style: block extents, the sheet placeBlock makes of them, and
// where each copy or piece lies and how it is turned; single copies and the two-piece joint.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "../support/layout_request.h"
#include "core/common/numbers.h"
#include "core/imposition/method1.h"
#include "core/imposition/method2.h"
#include "core/imposition/method3.h"
#include "core/imposition/method4.h"
#include "core/imposition/place_block.h"

namespace tessavir {
namespace {

using testing::layoutRequest;

LayoutRequest joined(BoxStyle style) {
    LayoutRequest r = layoutRequest(style, 1, 1);
    r.twoPiece = true;
    return r;
}

LayoutRequest with(LayoutRequest r, const std::function<void(BoxDimensions&)>& change) {
    change(r.dims);
    return r;
}

using Worker = BlockLayout (*)(const LayoutRequest&);

struct SheetCase {
    const char* name;
    Worker worker;
    LayoutRequest request;
    float across, down;
    std::string length, width;
};

TEST(MethodsTwoToFour, ExtentsAndSheets) {
    const auto lock = [](double k) { return [k](BoxDimensions& d) { d.lock = k; }; };
    const SheetCase cases[] = {
        // Method 2, single copies.
        {"m2 reverse tuck: plain rows", method2Layout, layoutRequest(BoxStyle::ReverseTuck, 2, 2),
         1116, 786, "1132", "806"},
        {"m2 straight tuck nests by W + T - I", method2Layout,
         layoutRequest(BoxStyle::StraightTuck, 2, 2), 1116, 691, "1132", "711"},
        {"m2 lock bottom, facing pairs by W + T - I", method2Layout,
         layoutRequest(BoxStyle::TuckTopLockBottom, 2, 2), 1116, 571, "1132", "591"},
        {"m2 hanger at the lid's height", method2Layout,
         with(layoutRequest(BoxStyle::HangerBox, 1, 2), lock(135)), 555, 666, "575", "682"},
        {"m2 hanger above the lid: taller copies, no nest", method2Layout,
         with(layoutRequest(BoxStyle::HangerBox, 1, 2), lock(160)), 555, 716, "575", "732"},
        {"m2 handle-lock box: plain rows", method2Layout,
         layoutRequest(BoxStyle::HandleLockBox, 1, 2), 555, 666, "575", "682"},
        // Method 2, two pieces stacked.
        {"m2 lock bottom pieces", method2Layout, joined(BoxStyle::TuckTopLockBottom), 285, 571,
         "305", "587"},
        {"m2 handle box pieces", method2Layout, with(joined(BoxStyle::HandleBox), lock(60)), 285,
         516, "305", "532"},
        {"m2 handle-lock pieces", method2Layout, joined(BoxStyle::HandleLockBox), 285, 651, "305",
         "667"},
        {"m2 carton halves", method2Layout, joined(BoxStyle::Carton), 285, 486, "305", "502"},
        {"m2 bag halves", method2Layout, with(joined(BoxStyle::PaperBag), lock(30)), 285, 456,
         "305", "472"},
        // Method 3, single copies: upright rows shifted by W - G when there is more than one row.
        {"m3 straight tuck", method3Layout, layoutRequest(BoxStyle::StraightTuck, 2, 2), 1221, 651,
         "1237", "671"},
        {"m3 straight tuck, one row: no shift", method3Layout,
         layoutRequest(BoxStyle::StraightTuck, 2, 1), 1116, 390, "1132", "410"},
        {"m3 lock bottom", method3Layout, layoutRequest(BoxStyle::TuckTopLockBottom, 2, 2), 1221,
         531, "1237", "551"},
        // Method 3, two pieces interlocked.
        {"m3 lock bottom pieces: the first piece is the taller", method3Layout,
         joined(BoxStyle::TuckTopLockBottom), 486, 330, "502", "350"},
        {"m3 lock bottom pieces: the turned piece is the taller", method3Layout,
         with(joined(BoxStyle::TuckTopLockBottom), [](BoxDimensions& d) { d.length = 300; }), 636,
         435, "652", "455"},
        {"m3 handle box pieces, a tie is portrait", method3Layout, joined(BoxStyle::HandleBox), 336,
         336, "356", "352"},
        {"m3 handle box pieces with a handle", method3Layout,
         with(joined(BoxStyle::HandleBox), lock(60)), 336, 456, "356", "472"},
        {"m3 handle-lock pieces", method3Layout, joined(BoxStyle::HandleLockBox), 336, 571, "356",
         "587"},
        // Method 4: plain grids.
        {"m4 straight tuck", method4Layout, layoutRequest(BoxStyle::StraightTuck, 2, 2), 1116, 786,
         "1132", "806"},
        {"m4 lock bottom", method4Layout, layoutRequest(BoxStyle::TuckTopLockBottom, 2, 2), 1116,
         666, "1132", "686"},
    };
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(c.name);
        const BlockLayout block = c.worker(c.request);
        ASSERT_TRUE(block.laidOut);
        EXPECT_FLOAT_EQ(block.extentAcross, c.across);
        EXPECT_FLOAT_EQ(block.extentDown, c.down);
        const BlockPlacement sheet =
            placeBlock(block.extentAcross, block.extentDown, c.request.params);
        EXPECT_EQ(formatNumber(sheet.size.imposedLength), c.length);
        EXPECT_EQ(formatNumber(sheet.size.imposedWidth), c.width);
    }
}

TEST(MethodsTwoToFour, OnlyTheOfferedStylesAreLaidOut) {
    struct Offer {
        Worker worker;
        const char* name;
        std::vector<int> single, twoPiece;
    };
    const Offer offers[] = {
        {method2Layout, "method 2", {0, 1, 2, 3, 5}, {2, 4, 5, 6, 9}},
        {method3Layout, "method 3", {1, 2}, {2, 4, 5}},
        {method4Layout, "method 4", {1, 2}, {}},
    };
    for (const Offer& o : offers) {
        for (int style = 0; style < kStyleCount; ++style) {
            SCOPED_TRACE(std::string(o.name) + ", style " + std::to_string(style));
            LayoutRequest r = layoutRequest(styleFromIndex(style), 1, 1);
            const bool single =
                std::find(o.single.begin(), o.single.end(), style) != o.single.end();
            EXPECT_EQ(o.worker(r).laidOut, single);
            r.twoPiece = true;
            // A style without the joint keeps its single-copy layout; the others change over.
            const bool split = allowsTwoPiece(r.style);
            const bool pieces =
                std::find(o.twoPiece.begin(), o.twoPiece.end(), style) != o.twoPiece.end();
            EXPECT_EQ(o.worker(r).laidOut, split ? pieces : single);
        }
    }
}

struct Copy {
    double x, y;
    CopyPiece piece;
    CopyTurn turn;
};

// Every placement from the block origin, top to bottom, then left to right.
std::vector<Copy> copiesOf(const BlockLayout& block) {
    std::vector<Copy> out;
    for (const CopyPlacement& p : allPlacements(block, 0, 0))
        out.push_back({p.x, p.y, p.piece, p.turn});
    std::sort(out.begin(), out.end(),
              [](const Copy& a, const Copy& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return out;
}

constexpr CopyTurn Up = CopyTurn::Upright;
constexpr CopyTurn Half = CopyTurn::HalfTurned;
constexpr CopyTurn Quarter = CopyTurn::QuarterTurned;
constexpr CopyPiece Whole = CopyPiece::WholeCopy;
constexpr CopyPiece One = CopyPiece::PieceOne;
constexpr CopyPiece Two = CopyPiece::PieceTwo;

struct PlacementCase {
    const char* name;
    Worker worker;
    LayoutRequest request;
    std::vector<Copy> copies;
};

TEST(MethodsTwoToFour, WhereCopiesLieAndHowTheyTurn) {
    const PlacementCase cases[] = {
        {"m2 reverse tuck: upright rows, one copy height plus vg apart",
         method2Layout,
         layoutRequest(BoxStyle::ReverseTuck, 2, 2),
         {{0, 0, Whole, Up}, {561, 0, Whole, Up}, {0, 396, Whole, Up}, {561, 396, Whole, Up}}},
        {"m2 straight tuck: every second row half-turned, nested by 95",
         method2Layout,
         layoutRequest(BoxStyle::StraightTuck, 1, 3),
         {{0, 0, Whole, Up}, {0, 301, Whole, Half}, {0, 602, Whole, Up}}},
        {"m2 lock bottom, even rows: the first of each pair turned",
         method2Layout,
         layoutRequest(BoxStyle::TuckTopLockBottom, 1, 2),
         {{0, 0, Whole, Half}, {0, 241, Whole, Up}}},
        {"m2 lock bottom, odd rows: the first row alone",
         method2Layout,
         layoutRequest(BoxStyle::TuckTopLockBottom, 1, 3),
         {{0, 0, Whole, Up}, {0, 336, Whole, Half}, {0, 577, Whole, Up}}},
        {"m2 pieces: the second above the first",
         method2Layout,
         joined(BoxStyle::TuckTopLockBottom),
         {{0, 0, Two, Up}, {0, 241, One, Up}}},
        {"m2 carton: both halves drawn as the first piece",
         method2Layout,
         joined(BoxStyle::Carton),
         {{0, 0, One, Up}, {0, 246, One, Up}}},
        {"m3 straight tuck: upright rows start W - G to the right",
         method3Layout,
         layoutRequest(BoxStyle::StraightTuck, 2, 2),
         {{105, 0, Whole, Up},
          {666, 0, Whole, Up},
          {0, 261, Whole, Half},
          {561, 261, Whole, Half}}},
        {"m3 straight tuck, one row: no shift",
         method3Layout,
         layoutRequest(BoxStyle::StraightTuck, 2, 1),
         {{0, 0, Whole, Up}, {561, 0, Whole, Up}}},
        {"m3 lock bottom: turned row first, the upright row shifted",
         method3Layout,
         layoutRequest(BoxStyle::TuckTopLockBottom, 1, 2),
         {{0, 0, Whole, Half}, {105, 201, Whole, Up}}},
        {"m3 lock bottom pieces: the second quarter-turned beside the first",
         method3Layout,
         joined(BoxStyle::TuckTopLockBottom),
         {{0, 0, One, Up}, {251, 0, Two, Quarter}}},
        {"m3 handle box pieces: the second half-turned top right",
         method3Layout,
         with(joined(BoxStyle::HandleBox), [](BoxDimensions& d) { d.lock = 60; }),
         {{51, 0, Two, Half}, {0, 201, One, Up}}},
        {"m3 handle-lock pieces",
         method3Layout,
         joined(BoxStyle::HandleLockBox),
         {{51, 0, Two, Half}, {0, 241, One, Up}}},
        {"m4 lock bottom: all upright",
         method4Layout,
         layoutRequest(BoxStyle::TuckTopLockBottom, 1, 2),
         {{0, 0, Whole, Up}, {0, 336, Whole, Up}}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Copy> actual = copiesOf(c.worker(c.request));
        ASSERT_EQ(actual.size(), c.copies.size());
        for (size_t i = 0; i < actual.size(); ++i) {
            SCOPED_TRACE("copy " + std::to_string(i + 1));
            EXPECT_NEAR(actual[i].x, c.copies[i].x, 1e-9);
            EXPECT_NEAR(actual[i].y, c.copies[i].y, 1e-9);
            EXPECT_EQ(actual[i].piece, c.copies[i].piece);
            EXPECT_EQ(actual[i].turn, c.copies[i].turn);
        }
    }
}

TEST(MethodsTwoToFour, CopiesAreDrawnColumnByColumnOrRowByRow) {
    // Method 1 and the others draw each column top to bottom, left to right; method 3 draws each
    // row left to right, top to bottom, whichever rows are turned.
    const PlacementCase cases[] = {
        {"m1 straight tuck: columns, inverted rows in between",
         method1Layout,
         layoutRequest(BoxStyle::StraightTuck, 2, 3),
         {{0, 0, Whole, Up},
          {0, 261, Whole, CopyTurn::Inverted},
          {0, 522, Whole, Up},
          {561, 0, Whole, Up},
          {561, 261, Whole, CopyTurn::Inverted},
          {561, 522, Whole, Up}}},
        {"m1 lock bottom pairs: columns",
         method1Layout,
         layoutRequest(BoxStyle::TuckTopLockBottom, 2, 2),
         {{0, 0, Whole, CopyTurn::Inverted},
          {0, 201, Whole, Up},
          {561, 0, Whole, CopyTurn::Inverted},
          {561, 201, Whole, Up}}},
        {"m2 lock bottom, odd rows: columns",
         method2Layout,
         layoutRequest(BoxStyle::TuckTopLockBottom, 2, 3),
         {{0, 0, Whole, Up},
          {0, 336, Whole, Half},
          {0, 577, Whole, Up},
          {561, 0, Whole, Up},
          {561, 336, Whole, Half},
          {561, 577, Whole, Up}}},
        {"m3 straight tuck: rows",
         method3Layout,
         layoutRequest(BoxStyle::StraightTuck, 2, 3),
         {{105, 0, Whole, Up},
          {666, 0, Whole, Up},
          {0, 261, Whole, Half},
          {561, 261, Whole, Half},
          {105, 522, Whole, Up},
          {666, 522, Whole, Up}}},
        {"m3 lock bottom, even rows: rows",
         method3Layout,
         layoutRequest(BoxStyle::TuckTopLockBottom, 2, 4),
         {{0, 0, Whole, Half},
          {561, 0, Whole, Half},
          {105, 201, Whole, Up},
          {666, 201, Whole, Up},
          {0, 537, Whole, Half},
          {561, 537, Whole, Half},
          {105, 738, Whole, Up},
          {666, 738, Whole, Up}}},
        {"m2 pieces: the second piece first",
         method2Layout,
         joined(BoxStyle::TuckTopLockBottom),
         {{0, 0, Two, Up}, {0, 241, One, Up}}},
    };
    const double inf = std::numeric_limits<double>::infinity();
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<CopyPlacement> actual =
            visibleCopiesInDrawingOrder(c.worker(c.request), 0, 0, {-inf, -inf, inf, inf}, 1000);
        ASSERT_EQ(actual.size(), c.copies.size());
        for (size_t i = 0; i < actual.size(); ++i) {
            SCOPED_TRACE("copy " + std::to_string(i + 1));
            EXPECT_NEAR(actual[i].x, c.copies[i].x, 1e-9);
            EXPECT_NEAR(actual[i].y, c.copies[i].y, 1e-9);
            EXPECT_EQ(actual[i].piece, c.copies[i].piece);
            EXPECT_EQ(actual[i].turn, c.copies[i].turn);
        }
    }
}

TEST(MethodsTwoToFour, PiecesStayInsideTheirBlock) {
    // The pieces' boxes as placed never reach past the extents the sheet is sized from.
    const LayoutRequest requests[] = {
        joined(BoxStyle::TuckTopLockBottom),
        with(joined(BoxStyle::TuckTopLockBottom), [](BoxDimensions& d) { d.length = 300; }),
        joined(BoxStyle::HandleBox),
        joined(BoxStyle::HandleLockBox),
        joined(BoxStyle::Carton),
    };
    for (Worker worker : {method2Layout, method3Layout}) {
        for (const LayoutRequest& r : requests) {
            const BlockLayout block = worker(r);
            if (!block.laidOut) continue;
            SCOPED_TRACE(std::to_string(styleIndex(r.style)));
            for (const CopyLattice& l : block.lattices) {
                EXPECT_GE(l.x, 0);
                EXPECT_GE(l.y, 0);
                EXPECT_LE(l.x + l.copyWidth, block.extentAcross + 1e-4);
                EXPECT_LE(l.y + l.copyHeight, block.extentDown + 1e-4);
            }
        }
    }
}

TEST(MethodsTwoToFour, FractionalAndAbsurdCounts) {
    // Facing pairs read the parity of the real count: 2.5 rows place no copy.
    const BlockLayout pairs = method2Layout(layoutRequest(BoxStyle::TuckTopLockBottom, 1, 2.5));
    EXPECT_TRUE(allPlacements(pairs, 0, 0).empty());
    EXPECT_FLOAT_EQ(pairs.extentDown, 330 * 2.5 - 95 + 6 * 1.5);
    // Any count other than exactly one row shifts method 3's upright rows.
    EXPECT_FLOAT_EQ(method3Layout(layoutRequest(BoxStyle::StraightTuck, 1, 1.5)).extentAcross,
                    555 + 105);

    const auto start = std::chrono::steady_clock::now();
    for (Worker worker : {method2Layout, method3Layout, method4Layout}) {
        const BlockLayout huge = worker(layoutRequest(BoxStyle::StraightTuck, 1e12, 1e12));
        EXPECT_TRUE(huge.laidOut);
        EXPECT_GT(huge.extentAcross, 1e14f);
        EXPECT_LE(huge.lattices.size(), 2u);
        // Only the copies asked for are ever listed.
        EXPECT_EQ(allPlacements(huge, 0, 0, 50).size(), 50u);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));

    LayoutRequest zero = layoutRequest(BoxStyle::TuckTopLockBottom, 2, 2);
    zero.dims = BoxDimensions{};
    const BlockLayout flat = method3Layout(zero);
    EXPECT_FLOAT_EQ(flat.extentAcross, 6);
    EXPECT_FLOAT_EQ(flat.extentDown, 6);
    zero.twoPiece = true;
    EXPECT_FLOAT_EQ(method3Layout(zero).extentAcross, 6);
}

}  // namespace
}  // namespace tessavir
