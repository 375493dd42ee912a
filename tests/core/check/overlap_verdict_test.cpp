// The verdict on the main window: a sheet whose copies overlap says so in red on 画板1, beside the
// structure note and clear of the press suggestion, in either pricing mode; the layout, its
// sizes and the other notes stay as they were.

#include <gtest/gtest.h>

#include <string>

#include "../imposition/imposition_window.h"
#include "../support/canvas_ops.h"

namespace tessavir {
namespace {

constexpr const char* kVerdict = "注意：拼版有重叠";

struct OverlapVerdict : testing::ImpositionWindow {
    // Style 2 as the window starts, both pieces of the joint on one sheet.
    void jointPieces(const std::string& inner) {
        click("手工");
        paste("内舌", inner);
        click("两片接");
    }
    // Method 3 interlocks them; method 1 wrote 快速 on the way, and the run reads the mode anew.
    void interlock(const std::string& pricing) {
        window.writeSettingText("计价模式", "计价", pricing);
        click("拼法3");
    }
    const CanvasOp* verdict() const { return testing::lastTextAt(window.areaCanvas, 390, 32); }
};

TEST_F(OverlapVerdict, InterlockedPiecesOverlapInEitherPricingMode) {
    jointPieces("40");
    for (const char* pricing : {"精确", "快速"}) {
        SCOPED_TRACE(pricing);
        interlock(pricing);
        ASSERT_NE(verdict(), nullptr);
        EXPECT_EQ(verdict()->text, kVerdict);
        EXPECT_EQ(verdict()->pen, kRed);
        EXPECT_EQ(verdict()->fontSize, 9);
        // The sheet is the method's, and the other notes are where they were.
        EXPECT_EQ(text("拼后长"), "502");
        EXPECT_EQ(text("拼后宽"), "350");
        const CanvasOp* note = testing::lastTextAt(window.areaCanvas, 545, 32);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->text, "注意两片的纸纹方向不同");
        EXPECT_NE(testing::lastTextAt(window.areaCanvas, 545, 15), nullptr);
    }
}

TEST_F(OverlapVerdict, ShortInnerFlapStandsClear) {
    jointPieces("10");
    interlock("精确");
    EXPECT_FALSE(testing::hasText(window.areaCanvas, kVerdict));
    EXPECT_EQ(text("拼后长"), "502");
}

TEST_F(OverlapVerdict, EachRunJudgesItsOwnSheet) {
    jointPieces("40");
    interlock("快速");
    ASSERT_TRUE(testing::hasText(window.areaCanvas, kVerdict));
    click("拼法2");  // the pieces stacked: apart
    EXPECT_FALSE(testing::hasText(window.areaCanvas, kVerdict));
    click("拼法1");  // one piece per plate
    EXPECT_FALSE(testing::hasText(window.areaCanvas, kVerdict));
}

}  // namespace
}  // namespace tessavir
