// placeBlock: margins around a block of copies, the gripper along the longer side, and the
// work-and-turn sheet of cards.

#include "core/imposition/place_block.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessavir {
namespace {

ImpositionParams params(double across, double down) {
    ImpositionParams p;
    p.acrossCount = across;
    p.downCount = down;
    return p;  // gripper 12, trim 8
}

struct Case {
    const char* name;
    float across, down;
    ImpositionParams params;
    bool workAndTurn;
    double length, width, originX, originY;
    bool lengthAlongX;
};

TEST(PlaceBlock, MarginsOrientationAndOrigin) {
    const Case cases[] = {
        {"landscape: gripper under the block", 555, 390, params(1, 1), false, 571, 410, 8, 8, true},
        {"portrait: gripper on the left", 555, 867, params(1, 3), false, 575, 883, 12, 8, false},
        {"a tie is portrait", 600, 600, params(1, 1), false, 620, 616, 12, 8, false},
        {"within the tolerance is a tie", 1e-8f, 0, params(1, 1), false, 20, 16, 12, 8, false},
        {"cards, work-and-turn, odd count along the gripper", 282, 114, params(3, 2), true, 298,
         138, 8, 8, true},
        {"cards, work-and-turn, even count along the gripper", 282, 114, params(2, 3), true, 298,
         134, 8, 8, true},
        {"cards unticked", 282, 114, params(3, 2), false, 298, 134, 8, 8, true},
        {"cards portrait, odd count down", 114, 282, params(2, 3), true, 138, 298, 12, 8, false},
        {"cards portrait, even count down", 114, 282, params(3, 2), true, 134, 298, 12, 8, false},
        {"a fractional count counts as odd", 282, 114, params(2.5, 1), true, 298, 138, 8, 8, true},
        {"empty block", 0, 0, params(1, 1), false, 20, 16, 12, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BlockPlacement b = placeBlock(c.across, c.down, c.params, c.workAndTurn);
        EXPECT_NEAR(b.size.imposedLength, c.length, 1e-6);
        EXPECT_NEAR(b.size.imposedWidth, c.width, 1e-6);
        EXPECT_EQ(b.originX, c.originX);
        EXPECT_EQ(b.originY, c.originY);
        EXPECT_EQ(b.lengthAlongX, c.lengthAlongX);
        EXPECT_EQ(b.size.copiesPerSheet, c.params.acrossCount * c.params.downCount);
    }
}

TEST(PlaceBlock, ZeroAndHugeMarginsStayFinite) {
    ImpositionParams p = params(1, 1);
    p.gripper = 0;
    p.trim = 0;
    BlockPlacement b = placeBlock(100, 50, p);
    EXPECT_EQ(b.size.imposedLength, 100);
    EXPECT_EQ(b.size.imposedWidth, 50);
    p.gripper = 1e15;
    p.trim = 1e15;
    b = placeBlock(3e38f, 1, p);
    EXPECT_TRUE(std::isfinite(b.size.imposedLength));
    EXPECT_EQ(b.size.imposedWidth, 1 + 2e15);
}

}  // namespace
}  // namespace tessavir
