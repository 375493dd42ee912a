// One layout run on the main window: results, the sheet canvas and where it sits, the copies
// drawn on it, the run's fixed side effects, and inputs that must not break it.

#include "core/shell/layout_run.h"

#include <gtest/gtest.h>

#include <chrono>

#include "../support/canvas_ops.h"
#include "core/box/dieline.h"
#include "core/common/numbers.h"
#include "core/imposition/method_choices.h"
#include "core/shell/method_panel.h"
#include "imposition_window.h"

namespace tessavir {
namespace {

using LayoutRun = testing::ImpositionWindow;
using testing::countOps;

TEST_F(LayoutRun, ManualTrialRunsMethodOne) {
    manualTrial(0, "2", "2");
    EXPECT_EQ(text("拼后长"), "1132");
    EXPECT_EQ(text("拼后宽"), "671");
    EXPECT_EQ(text("拼后总拼数"), "4");
    EXPECT_TRUE(control("拼法1").checked);
    EXPECT_TRUE(control("拼法画板").visible);
    EXPECT_FALSE(control("自动拼版画板").visible);
    EXPECT_EQ(setting("计价模式", "计价"), "快速");
    // The paper step, utilization and press fit followed.
    EXPECT_FALSE(text("卷筒宽").empty());
    EXPECT_FALSE(text("纸张利用率").empty());
    EXPECT_FALSE(text("建议机器印刷编辑框").empty());
}

TEST_F(LayoutRun, SheetCanvasIsSizedFromTheTextsFilledAndPlaced) {
    manualTrial(0, "1", "1");
    ASSERT_EQ(text("拼后长"), "571");
    ASSERT_EQ(text("拼后宽"), "410");
    ASSERT_EQ(window.draw.drawScale, 0.6f);
    const Canvas& c = window.sheetCanvas;
    EXPECT_EQ(c.width, 342);  // 571 × 0.6 truncated
    EXPECT_EQ(c.height, 246);
    // Roll paper: 2.5 mm up and to the right of the sheet's corner at (60, 655).
    EXPECT_EQ(c.left, 61);
    EXPECT_EQ(c.top, 407);
    ASSERT_FALSE(c.ops().empty());
    const CanvasOp& fill = c.ops()[0];
    EXPECT_EQ(fill.kind, OpKind::FillRect);
    EXPECT_EQ(fill.x2, 342);
    EXPECT_EQ(fill.y2, 246);
    EXPECT_EQ(fill.brush, kSheetGrey);
    EXPECT_EQ(c.brush(), kWhite);

    // The copy is the style's dieline at the block origin (trim, trim) times the scale.
    Canvas expected;
    expected.setBrush(kSheetGrey);
    const float origin = toFloat(8.0 * static_cast<double>(0.6f));
    drawDielineAt(
        expected,
        buildDieline(BoxStyle::ReverseTuck, computePixelSizes(window.dimensions(), 0.6f, 1.0f)),
        origin, origin);
    ASSERT_EQ(c.ops().size(), expected.ops().size() + 1);
    for (size_t i = 0; i < expected.ops().size(); ++i) {
        const CanvasOp &a = c.ops()[i + 1], &b = expected.ops()[i];
        EXPECT_TRUE(a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 &&
                    a.y2 == b.y2)
            << "op " << i;
    }

    // Sheet paper: the canvas's bottom-left corner is the sheet's.
    click("不使用卷筒纸");
    EXPECT_EQ(c.left, 60);
    EXPECT_EQ(c.top, 655 - 246);
}

TEST_F(LayoutRun, LargeSheetsDrawAtASmallerScale) {
    manualTrial(0, "2", "2");
    EXPECT_EQ(window.draw.drawScale, 0.4f);
    EXPECT_EQ(window.sheetCanvas.width, 452);   // 1132 × 0.4
    EXPECT_EQ(window.sheetCanvas.height, 268);  // 671 × 0.4
    EXPECT_EQ(window.draw.drawZoom, 1.0f);
}

TEST_F(LayoutRun, ByPaperPlacesTheSheetAtTheCornerAndTakesTheCustomPaper) {
    choose(0);
    click("按纸张");
    layOutCheckedMethod(window);  // as a search applies its best layout
    EXPECT_EQ(window.sheetCanvas.left, 60);
    EXPECT_EQ(window.sheetCanvas.top, 655 - window.sheetCanvas.height);
    EXPECT_EQ(text("卷筒宽"), "960");
    EXPECT_EQ(text("卷筒长"), "630");
    EXPECT_EQ(text("总拼数"), "1");
}

TEST_F(LayoutRun, EveryRunResetsTheOtherPlate) {
    window.setText("拼后长1", "301");
    window.setText("编辑框4", "正四开");
    manualTrial(0, "1", "1");
    for (const char* name : {"拼后长1", "拼后宽1", "卷筒宽1", "卷筒长1", "总拼数1"})
        EXPECT_EQ(text(name), "0") << name;
    EXPECT_EQ(text("编辑框4"), "");
    EXPECT_EQ(text("拼后总拼数1"), "1");
}

TEST_F(LayoutRun, MethodsTwoToFourRunTheCommonStepsWithoutThePricingWrite) {
    click("手工");
    choose(1);
    click("自动拼版和手工试拼");  // shows the method panel
    ASSERT_TRUE(control("拼法2").visible);
    window.setText("拼后长1", "9");
    window.writeSettingText("计价模式", "计价", "精确");
    window.searchRunning = true;
    click("拼法2");
    EXPECT_FALSE(window.searchRunning);
    EXPECT_EQ(setting("计价模式", "计价"), "精确");
    EXPECT_EQ(text("拼后长1"), "0");
    EXPECT_TRUE(control("拼法画板").visible);
}

TEST_F(LayoutRun, AMethodTheStyleDoesNotOfferLeavesTheSizes) {
    manualTrial(4, "1", "1");
    window.setTextSilently("拼后长", "marker");
    window.form.at("拼法1").checked = false;
    window.form.at("拼法3").checked = true;  // hidden for style 4, checked anyway
    layOutCheckedMethod(window);
    EXPECT_EQ(text("拼后长"), "marker");
    EXPECT_TRUE(window.sheetCanvas.ops().empty());
}

TEST_F(LayoutRun, CardsWorkAndTurnAddsASecondGripper) {
    click("手工");
    choose(11);
    paste("展开长", "90");
    paste("展开宽", "54");
    paste("横拼数", "3");
    paste("竖拼数", "2");
    click("自动拼版和手工试拼");
    EXPECT_EQ(text("拼后长"), "298");
    EXPECT_EQ(text("拼后宽"), "134");
    ASSERT_TRUE(control("自翻版选择框").enabled);
    click("自翻版选择框");
    click("自动拼版和手工试拼");
    EXPECT_EQ(text("拼后长"), "298");
    EXPECT_EQ(text("拼后宽"), "138");
}

TEST_F(LayoutRun, TwoPieceMethodOneShowsThePlatesAndTheOtherPlateSize) {
    click("手工");
    choose(2);
    click("两片接");
    EXPECT_TRUE(control("拼法1").checked);
    EXPECT_EQ(text("拼后长"), "305");
    EXPECT_EQ(text("拼后宽"), "346");
    EXPECT_EQ(text("拼后长1"), "301");
    EXPECT_EQ(text("拼后宽1"), "255");
    EXPECT_TRUE(control("版分组框").visible);
    EXPECT_TRUE(control("版选择框").checked);
    click("版2");
    EXPECT_EQ(text("拼后长"), "301");
    EXPECT_EQ(text("拼后宽"), "255");
    EXPECT_EQ(text("拼后长1"), "305");
    EXPECT_EQ(text("拼后宽1"), "346");
}

struct Choice {
    int style;
    bool twoPiece, method1;
    int visible, group, panel;
    bool plates;
    int plateTop;
};

TEST_F(LayoutRun, MethodChoicesFollowStyleAndJoint) {
    const Choice cases[] = {
        {1, false, true, 4, 100, 104, false, -1}, {0, false, true, 2, 58, 62, false, -1},
        {4, false, true, 1, 36, 40, false, -1},   {7, false, true, 1, 36, 40, false, -1},
        {2, false, true, 4, 100, 104, false, -1}, {2, true, true, 3, 80, 132, true, 76},
        {2, true, false, 3, 80, 84, false, -1},   {6, true, true, 2, 58, 110, true, 54},
        {4, true, true, 3, 80, 132, true, 76},    {9, false, true, 1, 36, 40, false, -1},
    };
    for (const Choice& c : cases) {
        SCOPED_TRACE(std::to_string(c.style) + (c.twoPiece ? " joined" : ""));
        showMethodChoices(window, styleFromIndex(c.style), c.twoPiece, c.method1);
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(control("拼法" + std::to_string(i)).visible, i <= c.visible) << i;
        EXPECT_EQ(control("拼法分组框").geometry.height, c.group);
        EXPECT_EQ(control("拼法画板").geometry.height, c.panel);
        EXPECT_EQ(control("版分组框").visible, c.plates);
        EXPECT_EQ(control("版选择框").checked, c.plates);
        if (c.plates) {
            EXPECT_EQ(control("版分组框").geometry.top, c.plateTop);
        }
    }
}

TEST_F(LayoutRun, AbsurdCountsGiveTheFormulasAndOnlyVisibleCopies) {
    const auto start = std::chrono::steady_clock::now();
    manualTrial(0, "99999", "5000");
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // 555·99999 + 6·99998 = 56099433, held as a 32-bit float (56099432), + 16.
    EXPECT_EQ(text("拼后长"), "56099448");
    EXPECT_EQ(text("拼后宽"), "1305149");  // 390·5000 − 129·4999 + 20
    EXPECT_EQ(text("拼后总拼数"), "499995000");
    const Canvas& c = window.sheetCanvas;
    EXPECT_GT(c.ops().size(), 1u);
    EXPECT_LT(c.ops().size(), 5000u);
    // Only copies that meet the view are recorded: no line lies further from it than a copy
    // reaches (555 × 390 mm at 0.3 pixels per mm: 167 × 117 pixels).
    for (size_t i = 1; i < c.ops().size(); ++i) {
        const CanvasOp& op = c.ops()[i];
        EXPECT_LE(std::min(op.x1, op.x2) + c.left, 720 + 167 + 2);
        EXPECT_GE(std::max(op.x1, op.x2) + c.left, -167 - 2);
        EXPECT_LE(std::min(op.y1, op.y2) + c.top, 720 + 117 + 2);
        EXPECT_GE(std::max(op.y1, op.y2) + c.top, -117 - 2);
    }
    EXPECT_LT(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count(), 5);
}

TEST_F(LayoutRun, AllCopiesAreRecordedWhenTheSheetFitsTheView) {
    // Each card is one closed outline.
    auto cards = [&] {
        return countOps(window.sheetCanvas, OpKind::Rect) +
               countOps(window.sheetCanvas, OpKind::RoundRect);
    };
    click("手工");
    choose(10);
    paste("展开长", "40");
    paste("展开宽", "25");
    paste("横拼数", "40");
    paste("竖拼数", "25");
    click("自动拼版和手工试拼");
    EXPECT_EQ(text("拼后长"), "1850");
    EXPECT_EQ(text("拼后宽"), "789");
    EXPECT_EQ(cards(), 1000u);

    // Ten times as many across: the canvas runs far beyond the view, the copies beyond it are
    // not recorded.
    paste("横拼数", "400");
    const size_t across = static_cast<size_t>((720 - window.sheetCanvas.left) / (46 * 0.3)) + 2;
    EXPECT_LE(cards(), across * 25);
    EXPECT_GE(cards(), (across - 3) * 25);
}

TEST_F(LayoutRun, ZeroAndHugeGapsMarginsAndDimensions) {
    struct Input {
        const char* field;
        const char* value;
    };
    struct Case {
        std::vector<Input> inputs;
        bool hasSize;  // a flat of no size makes no sheet and shows no result
    };
    const std::vector<Case> cases = {
        {{{"横间距", "0"}, {"竖间距", "0"}, {"咬口", "0"}, {"修边", "0"}}, true},
        {{{"横间距", "999999999"}, {"竖间距", "999999999"}}, true},
        {{{"咬口", "99999999999999"}, {"修边", "99999999999999"}}, true},
        {{{"长", "0"}, {"宽", "0"}, {"高", "0"}, {"插舌", "0"}, {"粘位", "0"}}, false},
        {{{"长", "999999999"}, {"高", "999999999"}}, true},
    };
    for (const auto& [inputs, hasSize] : cases) {
        SCOPED_TRACE(inputs.front().field + std::string("=") + inputs.front().value);
        click("手工");
        choose(2);
        const Input defaults[] = {{"横间距", "6"}, {"竖间距", "6"}, {"咬口", "12"},
                                  {"修边", "8"},   {"长", "150"},   {"宽", "120"},
                                  {"高", "120"},   {"插舌", "15"},  {"粘位", "15"}};
        for (const Input& in : defaults) paste(in.field, in.value);
        for (const Input& in : inputs) paste(in.field, in.value);
        click("自动拼版和手工试拼");
        EXPECT_EQ(text("拼后长").empty(), !hasSize);
        EXPECT_EQ(text("拼后宽").empty(), !hasSize);
        EXPECT_LT(window.sheetCanvas.ops().size(), kMaxSheetOps + 100);
    }
}

}  // namespace
}  // namespace tessavir
