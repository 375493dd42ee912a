// A layout with a side of zero or less makes no sheet.

#include "core/imposition/layout_size.h"

#include <gtest/gtest.h>

#include <limits>

namespace tessavir {
namespace {

BoxDimensions flat(double length, double width) {
    BoxDimensions d;
    d.unfoldedLength = length;
    d.unfoldedWidth = width;
    return d;
}

TEST(LayoutSize, FlatBlockAndSheetMustEachHaveASize) {
    ImpositionParams params;
    params.gripper = 12;
    params.trim = 8;
    struct Case {
        const char* what;
        BoxDimensions dims;
        float across, down;
        double trim;
        bool hasSize;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"a card", flat(90, 54), 90, 54, 8, true},
        {"no width", flat(90, 0), 90, 12, 8, false},  // gaps make a block of flat lines
        {"negative width", flat(90, -1), 90, 5, 8, false},
        {"empty block", flat(90, 54), 0, 54, 8, false},
        {"negative block", flat(90, 54), 90, -6, 8, false},
        {"endless block", flat(90, 54), inf, 54, 8, false},
        {"trim eats the sheet", flat(90, 54), 90, 54, -60, false},
    };
    for (const Case& c : cases) {
        params.trim = c.trim;
        BlockLayout block;
        block.laidOut = true;
        block.extentAcross = c.across;
        block.extentDown = c.down;
        EXPECT_EQ(layoutHasSize(BoxStyle::FlatBySize, c.dims, block, params, false), c.hasSize)
            << c.what;
    }
    // Computed styles are measured by their formulas, not by the fields.
    BoxDimensions box = flat(0, 0);
    box.length = 150;
    box.width = 120;
    box.height = 120;
    box.glue = 15;
    EXPECT_TRUE(flatHasSize(BoxStyle::ReverseTuck, box));
    EXPECT_FALSE(flatHasSize(BoxStyle::CardSingle, box));
    // A box without a height is no box, although its flat would still measure.
    box.height = 0;
    EXPECT_FALSE(flatHasSize(BoxStyle::ReverseTuck, box));
    EXPECT_TRUE(flatHasSize(BoxStyle::FlatBySize, flat(90, 54)));
}

}  // namespace
}  // namespace tessavir
