// The overlap check of whole layouts: sheets whose copies only touch or share a cut, copies laid
// on one another by the gaps or by a flap too large, and counts, pitches and sizes that must keep
// the check bounded.

#include "core/check/layout_overlap.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "../support/style_dimensions.h"
#include "core/imposition/method_choices.h"
#include "core/imposition/method_worker.h"

namespace tessavir {
namespace {

using testing::styleDimensions;

LayoutRequest request(BoxStyle style, double across, double down, bool twoPiece = false) {
    LayoutRequest r;
    r.style = style;
    r.dims = styleDimensions(style);
    r.params.acrossCount = across;
    r.params.downCount = down;
    r.twoPiece = twoPiece;
    return r;
}

OverlapCheck check(LayoutMethod method, const LayoutRequest& r) {
    return checkOverlaps(layoutFor(method, r), r.style, r.dims);
}

TEST(LayoutOverlap, EveryMethodOfEveryStyleStandsClearAtTheDefaults) {
    for (int s = 0; s < kStyleCount; ++s) {
        const BoxStyle style = styleFromIndex(s);
        for (bool twoPiece : {false, true}) {
            if (twoPiece && !allowsTwoPiece(style)) continue;
            for (int m = 1; m <= offeredMethodCount(style, twoPiece); ++m) {
                const LayoutRequest r = request(style, 3, 4, twoPiece);
                const OverlapCheck c = check(static_cast<LayoutMethod>(m), r);
                // The one exception at the defaults is the lock bottom's interlocked pieces.
                const bool expected = style == BoxStyle::TuckTopLockBottom && twoPiece && m == 3;
                EXPECT_EQ(c.overlaps, expected)
                    << styleMenuText(style) << " method " << m << (twoPiece ? " two-piece" : "");
                EXPECT_TRUE(c.complete);
            }
        }
    }
}

TEST(LayoutOverlap, InterlockedLockBottomPiecesMeetAtTheInnerFlap) {
    const LayoutRequest r = request(BoxStyle::TuckTopLockBottom, 1, 1, true);
    const OverlapCheck c = check(LayoutMethod::Three, r);
    ASSERT_EQ(c.pairs.size(), 1u);
    const CopyOverlap& o = c.pairs[0];
    EXPECT_EQ(o.first.piece, CopyPiece::PieceOne);
    EXPECT_EQ(o.second.piece, CopyPiece::PieceTwo);
    EXPECT_EQ(o.second.turn, CopyTurn::QuarterTurned);
    EXPECT_DOUBLE_EQ(o.second.x - o.first.x, 251);
    // The inner flap's corner over the dust flap's shoulder, within some 34 × 25 mm.
    EXPECT_NEAR(o.area, 235.27, 0.05);

    LayoutRequest shortFlap = r;
    shortFlap.dims.inner = 10;
    EXPECT_FALSE(check(LayoutMethod::Three, shortFlap).overlaps);
}

TEST(LayoutOverlap, CopiesThatShareACutDoNotOverlap) {
    // Gaps of 0: neighbours meet edge to edge, and method 1 nests the reverse tuck's lids right
    // up to the next row's body.
    LayoutRequest r = request(BoxStyle::ReverseTuck, 3, 3);
    r.params.hGap = r.params.vGap = 0;
    for (LayoutMethod m : {LayoutMethod::One, LayoutMethod::Two})
        EXPECT_FALSE(check(m, r).overlaps);
    LayoutRequest cards = request(BoxStyle::CardSingle, 5, 5);
    cards.params.hGap = cards.params.vGap = 0;
    EXPECT_FALSE(check(LayoutMethod::One, cards).overlaps);
}

TEST(LayoutOverlap, NegativeGapsLayCopiesOnOneAnother) {
    const struct {
        const char* name;
        double hGap, vGap;
        double area;  // of one pair, mm²
    } cases[] = {
        {"columns 2 mm into each other", -2, 6, 2 * 54},
        {"rows 3 mm into each other", 6, -3, 3 * 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutRequest r = request(BoxStyle::FlatBySize, 4, 4);
        r.params.hGap = c.hGap;
        r.params.vGap = c.vGap;
        const OverlapCheck check1 = check(LayoutMethod::One, r);
        ASSERT_TRUE(check1.overlaps);
        // One pair stands for every pair at the same offset.
        ASSERT_EQ(check1.pairs.size(), 1u);
        EXPECT_NEAR(check1.pairs[0].area, c.area, 1e-9);
    }
}

TEST(LayoutOverlap, AbsurdCountsCostNoMoreThanAFew) {
    for (LayoutMethod m : {LayoutMethod::One, LayoutMethod::Two, LayoutMethod::Three}) {
        LayoutRequest few = request(BoxStyle::TuckTopLockBottom, 3, 4);
        LayoutRequest many = request(BoxStyle::TuckTopLockBottom, 99999, 5000);
        few.dims.inner = many.dims.inner = 100;  // dust flaps that meet across the nest
        const OverlapCheck a = check(m, few), b = check(m, many);
        EXPECT_EQ(a.overlaps, b.overlaps);
        EXPECT_EQ(a.pairs.size(), b.pairs.size());
        EXPECT_TRUE(b.complete);
    }
}

TEST(LayoutOverlap, CopiesOnTheSamePlaceOverlapWholly) {
    LayoutRequest r = request(BoxStyle::FlatBySize, 99999, 1);
    r.params.hGap = -90;  // a pitch of 0: every copy on the first
    const OverlapCheck c = check(LayoutMethod::One, r);
    ASSERT_TRUE(c.overlaps);
    EXPECT_NEAR(c.pairs[0].area, 90 * 54, 1e-9);
    EXPECT_TRUE(c.complete);
}

TEST(LayoutOverlap, APitchFarBelowTheCopyIsComparedNearestFirst) {
    LayoutRequest r = request(BoxStyle::FlatBySize, 99999, 1);
    r.params.hGap = -89.999;  // copies a micrometre apart
    const OverlapCheck c = check(LayoutMethod::One, r);
    EXPECT_TRUE(c.overlaps);
    EXPECT_FALSE(c.complete);
}

TEST(LayoutOverlap, DegenerateSizesNeverFault) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double size : {0.0, -50.0, 1e300, inf}) {
        for (int s = 0; s < kStyleCount; ++s) {
            LayoutRequest r = request(styleFromIndex(s), 3, 3);
            r.dims.length = r.dims.width = r.dims.unfoldedLength = size;
            for (int m = 1; m <= offeredMethodCount(r.style, false); ++m)
                check(static_cast<LayoutMethod>(m), r);
        }
    }
    SUCCEED();
}

}  // namespace
}  // namespace tessavir
