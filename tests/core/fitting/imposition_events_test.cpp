// The imposition controls: input filters, steppers and their limits, what a change re-imposes,
// the mode radios, the two-piece switch, work-and-turn and the windows the buttons open.

#include "core/shell/imposition_events.h"

#include <gtest/gtest.h>

#include <string>

#include "../imposition/imposition_window.h"

namespace tessavir {
namespace {

using ImpositionControls = testing::ImpositionWindow;

TEST_F(ImpositionControls, FormDefaults) {
    const std::pair<const char*, const char*> texts[] = {
        {"横拼数", "1"},
        {"竖拼数", "1"},
        {"横间距", "6"},
        {"竖间距", "6"},
        {"咬口", "12"},
        {"修边", "8"},
        {"卷筒宽", ""},
        {"卷筒长", ""},
        {"拼后长1", "0"},
        {"拼后总拼数1", "1"},
        {"标签27", "智能\r\n省纸\r\n拼法"},
    };
    for (auto [name, value] : texts) EXPECT_EQ(text(name), value) << name;
    EXPECT_TRUE(control("按印刷机").checked);
    EXPECT_TRUE(control("智能拼法").checked);
    EXPECT_TRUE(control("版1").checked);
    for (const char* name : {"手工", "按纸张", "拼法1", "拼法2", "拼法3", "拼法4", "改纸纹",
                             "不使用卷筒纸", "两片接", "自翻版选择框"})
        EXPECT_FALSE(control(name).checked) << name;
    EXPECT_EQ(control("纸张尺寸").caption, "卷筒纸");
    EXPECT_EQ(control("自动拼版和手工试拼").caption, "确认，自动拼版");
    EXPECT_EQ(control("改纸纹").caption, "更改纸纹");
    EXPECT_EQ(control("手工").caption, "自定");
    EXPECT_EQ(control("横拼数加").caption, "+");
    EXPECT_EQ(control("咬口标签").text, "预留咬口");
    EXPECT_EQ(control("修边标签").text, "预留白位");
    EXPECT_EQ(control("版选择框").caption, "两片接两套版");
    EXPECT_FALSE(control("拼法画板").visible);
    // Every control of the two groups lies inside its group.
    for (const Control& c : window.form.controls()) {
        if (c.parent != "分组框3" && c.parent != "分组框4") continue;
        const Geometry& g = control(c.parent).geometry;
        EXPECT_LE(c.geometry.left + c.geometry.width, g.width) << c.name;
        EXPECT_LE(c.geometry.top + c.geometry.height, g.height) << c.name;
    }
}

struct Step {
    const char* button;
    const char* field;
    const char* before;
    const char* after;
};

TEST_F(ImpositionControls, SteppersKeepTheirLimits) {
    const Step steps[] = {
        {"横拼数加", "横拼数", "1", "2"},  {"横拼数减", "横拼数", "3", "2"},
        {"横拼数减", "横拼数", "1", "1"},  {"竖拼数减", "竖拼数", "1", "1"},
        {"竖拼数加", "竖拼数", "9", "10"}, {"横拼数减", "横拼数", "1.5", "1"},
        {"横间距加", "横间距", "6", "7"},  {"横间距减", "横间距", "1", "0"},
        {"横间距减", "横间距", "0", "0"},  {"竖间距减", "竖间距", "0", "0"},
        {"咬口减", "咬口", "0", "0"},      {"咬口减", "咬口", "12", "11"},
        {"修边加", "修边", "8", "9"},      {"修边减", "修边", "4", "3"},
        {"修边减", "修边", "3", "3"},      {"修边减", "修边", "0", "0"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.button) + " at " + s.before);
        window.setTextSilently(s.field, s.before);
        click(s.button);
        EXPECT_EQ(text(s.field), s.after);
    }
}

TEST_F(ImpositionControls, CountsNeverStayBelowOne) {
    for (const char* value : {"0", "", "00"}) {
        paste("横拼数", value);
        EXPECT_EQ(text("横拼数"), "1") << "'" << value << "'";
    }
    paste("竖拼数", "007");
    EXPECT_EQ(text("竖拼数"), "7");
}

TEST_F(ImpositionControls, FieldsTakeDigitsOnlyAndTidyOnLeaving) {
    for (const char* field : {"横拼数", "横间距", "咬口", "修边", "卷筒宽", "卷筒长"}) {
        SCOPED_TRACE(field);
        type(field, U"1a.-５2");
        EXPECT_EQ(text(field), "12");
    }
    type("横间距", U"\b");
    EXPECT_EQ(text("横间距"), "0");  // emptied, then rewritten as its value
}

TEST_F(ImpositionControls, ByPressOnlyClearsWhileManualRedraws) {
    click("手工");
    choose(0);
    click("自动拼版和手工试拼");
    ASSERT_EQ(text("拼后宽"), "410");
    paste("竖间距", "10");  // manual: laid out again at once
    EXPECT_EQ(text("拼后宽"), "410");
    paste("竖拼数", "2");  // 390·2 − (135 − 10) = 655 down: portrait
    EXPECT_EQ(text("拼后长"), "575");
    EXPECT_EQ(text("拼后宽"), "671");

    click("按印刷机");
    window.setTextSilently("拼后长", "x");
    window.setTextSilently("卷筒宽", "1230");
    window.setTextSilently("建议机器印刷编辑框", "2");
    const size_t opsBefore = window.sheetCanvas.ops().size();
    paste("横间距", "7");
    for (const char* name : {"拼后长", "拼后宽", "拼后总拼数", "总拼数", "纸张利用率", "卷筒宽",
                             "卷筒长", "建议机器印刷编辑框", "大于拼后面积的印刷机面积"})
        EXPECT_EQ(text(name), "") << name;
    EXPECT_EQ(window.sheetCanvas.ops().size(), opsBefore);
}

TEST_F(ImpositionControls, ByPaperKeepsTheCustomPaperWhenCleared) {
    click("按纸张");
    EXPECT_EQ(text("卷筒宽"), "960");
    EXPECT_EQ(text("卷筒长"), "630");
    paste("修边", "5");
    EXPECT_EQ(text("卷筒宽"), "960");
    EXPECT_EQ(text("卷筒长"), "630");
}

TEST_F(ImpositionControls, ModeRadiosSwitchTheWindow) {
    click("按纸张");
    EXPECT_FALSE(control("不使用卷筒纸").enabled);
    EXPECT_FALSE(control("不使用卷筒纸").checked);
    EXPECT_EQ(control("纸张尺寸").caption, "自定义");
    EXPECT_FALSE(control("卷筒宽").enabled);
    EXPECT_FALSE(control("卷筒长").enabled);
    EXPECT_FALSE(control("智能拼法").enabled);
    EXPECT_EQ(text("标签27"), "最优省纸拼法");
    EXPECT_FALSE(control("拼法画板").visible);

    click("手工");
    EXPECT_TRUE(control("不使用卷筒纸").enabled);
    EXPECT_EQ(control("纸张尺寸").caption, "卷筒纸");
    EXPECT_FALSE(control("卷筒宽").enabled);  // only 按纸张 changes them
    EXPECT_FALSE(control("省纸拼法").enabled);
    EXPECT_TRUE(control("横拼数加").enabled);

    click("不使用卷筒纸");
    click("按印刷机");
    EXPECT_EQ(control("纸张尺寸").caption, "正大度");
    EXPECT_TRUE(control("智能拼法").enabled);
    EXPECT_TRUE(control("自翻版选择框").enabled);
    EXPECT_EQ(text("标签27"), "智能省纸拼法");
    click("省纸拼法");
    EXPECT_EQ(text("标签27"), "最优省纸拼法");
    click("智能拼法");
    EXPECT_EQ(text("标签27"), "智能省纸拼法");
}

TEST_F(ImpositionControls, SheetPaperInManualModeShowsTheChosenCut) {
    click("手工");
    choose(0);
    click("自动拼版和手工试拼");
    click("不使用卷筒纸");
    EXPECT_TRUE(control("不使用卷筒纸").checked);
    EXPECT_NE(control("纸张尺寸").caption, "卷筒纸");
    EXPECT_NE(control("纸张尺寸").caption, "正大度");  // the cut the sheet was fitted to
    EXPECT_FALSE(text("拼后长").empty());
    click("不使用卷筒纸");
    EXPECT_EQ(control("纸张尺寸").caption, "卷筒纸");
}

TEST_F(ImpositionControls, GrainChangeReimposesOnlyWithALayoutOnScreen) {
    click("手工");
    choose(0);
    window.setTextSilently("拼后长", "x");
    click("改纸纹");
    EXPECT_EQ(text("拼后长"), "x");
    click("自动拼版和手工试拼");
    window.setTextSilently("拼后长", "x");
    click("改纸纹");
    EXPECT_EQ(text("拼后长"), "571");
}

TEST_F(ImpositionControls, TwoPieceFixesTheCounts) {
    click("手工");
    choose(2);
    paste("横拼数", "3");
    window.form.at("拼法3").checked = true;
    click("两片接");
    EXPECT_EQ(text("横拼数"), "1");
    EXPECT_EQ(text("竖拼数"), "1");
    for (const char* name : {"横拼数", "横拼数加", "横拼数减", "竖拼数", "竖拼数加", "竖拼数减"})
        EXPECT_FALSE(control(name).enabled) << name;
    EXPECT_TRUE(control("拼法1").checked);
    EXPECT_FALSE(control("拼法3").checked);
    EXPECT_TRUE(control("两片内容一样").enabled);
    EXPECT_EQ(text("拼后长"), "305");

    click("两片内容一样");
    click("两片接");
    EXPECT_EQ(text("横拼数"), "1");
    EXPECT_TRUE(control("横拼数加").enabled);
    EXPECT_FALSE(control("两片内容一样").enabled);
    EXPECT_FALSE(control("两片内容一样").checked);
}

TEST_F(ImpositionControls, WorkAndTurnNeedsAnEvenCount) {
    click("手工");
    choose(11);
    paste("横拼数", "3");
    window.form.at("自翻版选择框").checked = true;
    paste("竖拼数", "5");
    EXPECT_FALSE(control("自翻版选择框").checked);
    EXPECT_FALSE(control("自翻版选择框").enabled);
    click("竖拼数加");
    EXPECT_EQ(text("竖拼数"), "6");
    EXPECT_TRUE(control("自翻版选择框").enabled);
    EXPECT_FALSE(control("自翻版选择框").checked);
    // Other styles are left alone.
    choose(10);
    window.form.at("自翻版选择框").enabled = true;
    paste("竖拼数", "5");
    EXPECT_TRUE(control("自翻版选择框").enabled);
}

struct Opened {
    std::string type, title;
    int left, top;
};

TEST_F(ImpositionControls, ButtonsAndDoubleClicksOpenTheirWindows) {
    std::vector<Opened> opened;
    platform.onModal = [&](WindowModel& w) {
        opened.push_back({w.form.name, w.form.title, w.form.left, w.form.top});
    };
    click("手工");
    choose(0);
    click("自动拼版和手工试拼");
    ASSERT_FALSE(text("总拼数").empty());
    click("纸张尺寸");  // "卷筒纸"
    EXPECT_EQ(text("总拼数"), "");
    EXPECT_EQ(text("纸张利用率"), "");
    window.form.at("纸张尺寸").caption = "正四开";
    click("纸张尺寸");
    window.form.at("纸张尺寸").caption = "自定义";
    click("纸张尺寸");
    window.doubleClicked("按纸张");
    window.doubleClicked("按印刷机");
    window.doubleClicked("透明标签1");
    click("辅助工具");
    const Opened expected[] = {
        {"RollWidthWindow", "卷筒纸宽度", 0, 0},
        {"PaperSizeWindow", "纸张开度", 0, 0},
        {"CustomPaperWindow", "自定义拼版纸张", 450, 627},
        {"CustomPaperWindow", "自定义拼版纸张", 450, 667},
        {"PressRangeWindow", "印刷机印刷范围", 0, 0},
        {"PressRangeWindow", "印刷机印刷范围", 0, 0},
        {"ToolsWindow", "辅助工具", 0, 0},
    };
    ASSERT_EQ(opened.size(), std::size(expected));
    for (size_t i = 0; i < opened.size(); ++i) {
        EXPECT_EQ(opened[i].type, expected[i].type);
        EXPECT_EQ(opened[i].title, expected[i].title);
        if (expected[i].left) {
            EXPECT_EQ(opened[i].left, expected[i].left);
            EXPECT_EQ(opened[i].top, expected[i].top);
        }
    }
}

TEST_F(ImpositionControls, RollFieldsStoreWhatTheUserTypes) {
    click("手工");
    window.setTextSilently("卷筒宽", "1230");
    window.focusIn("卷筒宽");
    window.setText("卷筒宽", "1250");
    window.focusOut("卷筒宽");
    EXPECT_EQ(setting("卷筒纸尺寸", "卷筒纸尺寸将被替换"), "1230");
    EXPECT_EQ(setting("卷筒纸尺寸", "卷筒纸尺寸临时"), "1250");

    click("按纸张");
    window.form.at("卷筒宽").enabled = true;  // as the user could not, to see the store
    window.focusIn("卷筒宽");
    window.setText("卷筒宽", "1000");
    window.focusOut("卷筒宽");
    window.setText("卷筒长", "700");
    window.focusOut("卷筒长");
    EXPECT_EQ(setting("按纸张自动拼版", "长"), "1000");
    EXPECT_EQ(setting("按纸张自动拼版", "宽"), "700");
    EXPECT_EQ(setting("卷筒纸尺寸", "卷筒纸尺寸将被替换"), "1230");
}

TEST_F(ImpositionControls, TypingInTheRollFieldsRatesThePaper) {
    click("手工");
    choose(0);
    click("自动拼版和手工试拼");
    type("卷筒长", U"1000");
    EXPECT_FALSE(text("纸张利用率").empty());
}

TEST_F(ImpositionControls, DimensionChangesClearTheResults) {
    click("手工");
    choose(0);
    click("自动拼版和手工试拼");
    window.form.at("自动拼版画板").visible = true;
    paste("高", "100");
    for (const char* name :
         {"拼后长", "拼后宽", "拼后总拼数", "总拼数", "纸张利用率", "卷筒宽", "卷筒长"})
        EXPECT_EQ(text(name), "") << name;
    EXPECT_FALSE(control("自动拼版画板").visible);
    // By paper the custom paper stays.
    click("按纸张");
    paste("高", "110");
    EXPECT_EQ(text("卷筒宽"), "960");
    EXPECT_EQ(text("卷筒长"), "630");
}

TEST_F(ImpositionControls, TheButtonByPressSearchesAndAppliesTheBestLayout) {
    window.setTextSilently("建议机器印刷编辑框", "3");
    click("自动拼版和手工试拼");
    EXPECT_FALSE(control("最终利用率列表框").items.empty());
    EXPECT_EQ(control("最终利用率列表框").selected, 0);
    EXPECT_EQ(text("纸张利用率"), control("最终利用率列表框").items[0]);
    EXPECT_TRUE(control("自动拼版画板").visible);
    EXPECT_TRUE(control("拼法画板").visible);
    EXPECT_FALSE(control("拼版中画板").visible);
    // The applied layout's own press fit, not the one before the search.
    EXPECT_EQ(text("建议机器印刷编辑框"), "1");
}

}  // namespace
}  // namespace tessavir
