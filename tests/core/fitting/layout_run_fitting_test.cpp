// The fitting steps at the end of a manual layout run, seen from the window.

#include <gtest/gtest.h>

#include "fitting_fixture.h"

namespace tessavir {
namespace {

struct LayoutRunFitting : testing::FittingWindow {};

TEST_F(LayoutRunFitting, TwoByTwoStyleZeroOnRollPaper) {
    window.itemChosen("卷帘式菜单1", 0);
    boxGroupDefaults();
    mode("手工");
    set("横拼数", "2");
    set("竖拼数", "2");
    clickControl(window, "拼法1");
    window.clicked("拼法1");
    EXPECT_EQ(text("拼后长"), "1132");
    EXPECT_EQ(text("拼后宽"), "671");
    EXPECT_EQ(window.draw.drawScale, 0.4f);
    EXPECT_EQ(text("卷筒宽"), "1562");
    EXPECT_EQ(text("卷筒长"), "1137");
    EXPECT_EQ(text("总拼数"), "8");
    EXPECT_EQ(text("纸张利用率"), "56.9");
    EXPECT_EQ(text("建议机器印刷编辑框"), "3");
    EXPECT_TRUE(hasText("建议全开机印刷"));
    EXPECT_TRUE(hasText("150mm"));
    // Method 1 switches to fast pricing, so nothing is shown even for a misfit.
    EXPECT_EQ(settingOf("计价模式", "计价"), "快速");
    EXPECT_EQ(settingOf("拼版", "全开机是否合适"), "1");
    EXPECT_EQ(settingOf("拼版", "对开机是否合适"), "0");
}

}  // namespace
}  // namespace tessavir
