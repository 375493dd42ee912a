// The reference-data windows and the price tools through the driver, end to end: what each
// window stores changes the next layout, nested windows hand values back, closed windows are
// listed in the order they closed, and controls on a page behind another are out of reach.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_runner.h"

namespace tessavir::testing {
namespace {

// Each test builds a list of driver actions, puts the program directory in front and checks the
// controls in the output. Reference data lives in that directory, so runs sharing one CliTempDir
// see what earlier runs stored; several tests rely on this by running once before an edit and once
// after it, or by reading a stored value with the settings command. join assembles the lists from
// reusable parts, and closedWindow cuts out one closed window so that a control name is looked up
// there alone.
std::vector<std::string> with(const CliTempDir& dir, std::vector<std::string> actions) {
    actions.insert(actions.begin(), {"--program-dir", dir.path});
    return actions;
}

// Style 0, two by two, manual mode.
const std::vector<std::string> kManual = {"--click", "手工",     "--style", "0",
                                          "--set",   "横拼数=2", "--set",   "竖拼数=2"};
// Kept apart from kManual so that a test can place window edits between choosing the mode and
// making the layout.
const std::vector<std::string> kTrial = {"--click", "自动拼版和手工试拼"};

// Parts are appended in the order given, which is the order in which the driver performs them.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The JSON of the closed window `name` (the first, counting from `from`).
std::string closedWindow(const std::string& out, const std::string& name, size_t from = 0) {
    // The search starts at the "closed" key, so an open window of the same name earlier in the
    // output is passed over. If the key is missing, find starts at npos and finds nothing, which
    // gives an empty string.
    const size_t at = out.find("\"window\": \"" + name + "\"", out.find("\"closed\"") + from);
    // The slice ends where the next window begins; starting at at + 1 keeps find from matching
    // this window's own key. For the last window find returns npos, and substr cuts the huge count
    // down to the end of the text.
    return at == std::string::npos ? "" : out.substr(at, out.find("\"window\"", at + 1) - at);
}

TEST(DriverReferenceWindows, NewRollWidthsAreUsedByTheNextLayout) {
    CliTempDir dir;
    const CliRun before = runCli(with(dir, join({kManual, kTrial})));
    ASSERT_EQ(before.status, 0) << before.err;
    EXPECT_EQ(controlValue(before.out, "卷筒宽"), "1562");
    const CliRun after = runCli(with(dir, join({kManual,
                                                {"--click", "纸张尺寸", "--set",
                                                 "卷筒纸尺寸=1140,1300", "--click", "卷筒纸确定"},
                                                kTrial})));
    ASSERT_EQ(after.status, 0) << after.err;
    EXPECT_EQ(controlValue(after.out, "卷筒宽"), "1140");
    // A non-empty slice shows that 卷筒纸确定 really closed the window.
    EXPECT_NE(closedWindow(after.out, "RollWidthWindow"), "");
}

TEST(DriverReferenceWindows, WiderPressRangeChangesThePressFit) {
    CliTempDir dir;
    const CliRun before = runCli(with(dir, join({kManual, kTrial})));
    EXPECT_EQ(controlValue(before.out, "建议机器印刷编辑框"), "3");
    const CliRun after =
        runCli(with(dir, join({{"--double-click", "按印刷机", "--set", "编辑框55=1200", "--set",
                                "编辑框54=800", "--click", "印刷尺寸确定"},
                               kManual,
                               kTrial})));
    ASSERT_EQ(after.status, 0) << after.err;
    EXPECT_EQ(controlValue(after.out, "建议机器印刷编辑框"), "2");
}

TEST(DriverReferenceWindows, EditedCutTableIsUsedForSheetPaper) {
    CliTempDir dir;
    const std::vector<std::string> sheet = {"--click", "不使用卷筒纸"};
    // Without roll paper the sheet comes from the cut table, and the caption names the chosen
    // entry. The edit below makes the other full sheet the pick.
    const CliRun before = runCli(with(dir, join({kManual, sheet, kTrial})));
    EXPECT_EQ(controlValue(before.out, "纸张尺寸", "caption"), "大全开");
    const CliRun after = runCli(with(dir, join({kManual,
                                                sheet,
                                                {"--click", "纸张尺寸", "--set", "编辑框1=1140",
                                                 "--set", "编辑框2=680", "--click", "正大度确定"},
                                                kTrial})));
    ASSERT_EQ(after.status, 0) << after.err;
    EXPECT_EQ(controlValue(after.out, "纸张尺寸", "caption"), "正全开");
    EXPECT_EQ(controlValue(after.out, "卷筒宽"), "1140");
    EXPECT_EQ(controlValue(after.out, "卷筒长"), "680");
}

TEST(DriverReferenceWindows, CustomPaperShowsInTheMainWindowLongSideFirst) {
    CliTempDir dir;
    const CliRun run =
        runCli(with(dir, {"--click", "按纸张", "--double-click", "按纸张", "--set", "自定义长=600",
                          "--set", "自定义宽=900", "--click", "自定义尺寸确定"}));
    ASSERT_EQ(run.status, 0) << run.err;
    // The sides were typed as 600 by 900 and come back swapped, the longer one as the width.
    EXPECT_EQ(controlValue(run.out, "卷筒宽"), "900");
    EXPECT_EQ(controlValue(run.out, "卷筒长"), "600");
    // The stored length is 900 as well, so the swap happens before saving and not just in the
    // display.
    EXPECT_EQ(runCli({"--program-dir", dir.path, "settings", "get", "按纸张自动拼版", "长"}).out,
              "900\n");
}

TEST(DriverReferenceWindows, CtrlClickInThePaperSizesFillsTheCustomPaper) {
    CliTempDir dir;
    const CliRun run =
        runCli(with(dir, {"--click", "按纸张", "--click", "纸张尺寸", "--click", "参考正大纸",
                          "--ctrl-click", "编辑框1", "--click", "自定义尺寸确定"}));
    ASSERT_EQ(run.status, 0) << run.err;
    // The paper size window closed first, then the custom paper window.
    const size_t papers = run.out.find("\"window\": \"PaperSizeWindow\"");
    const size_t custom = run.out.find("\"window\": \"CustomPaperWindow\"");
    ASSERT_NE(papers, std::string::npos);
    // Closed windows are written in closing order, so a smaller offset means an earlier close.
    EXPECT_LT(papers, custom);
    EXPECT_EQ(controlValue(run.out, "卷筒宽"), "1092");
    EXPECT_EQ(controlValue(run.out, "卷筒长"), "787");
    // Without Ctrl the click only enters the field; the window stays open for the next action.
    const CliRun plain =
        runCli(with(dir, {"--click", "按纸张", "--click", "纸张尺寸", "--click", "参考正大纸",
                          "--click", "编辑框13", "--click", "正大度确定", "--close"}));
    ASSERT_EQ(plain.status, 0) << plain.err;
    // The first run stored 1092 by 787 in this same directory. Here the custom paper window is
    // dismissed with --close, so that stored width is what the main window shows.
    EXPECT_EQ(controlValue(plain.out, "卷筒宽"), "1092");
}

TEST(DriverReferenceWindows, PriceToolsFromTheExample) {
    CliTempDir dir;
    const CliRun run = runCli(with(dir, {"--click", "辅助工具", "--click", "吨价令价转换", "--set",
                                         "令价=300", "--click", "关闭1"}));
    ASSERT_EQ(run.status, 0) << run.err;
    // 关闭1 has closed the window, so its controls have to be read from the closed list.
    const std::string tools = closedWindow(run.out, "ToolsWindow");
    ASSERT_NE(tools, "");
    EXPECT_EQ(controlValue(tools, "吨价"), "4446.9");
    // A ream is 500 sheets: 300 / 500 = 0.6 a sheet.
    EXPECT_EQ(controlValue(tools, "张价"), "0.6");
    EXPECT_EQ(runCli({"--program-dir", dir.path, "settings", "get", "吨价", "吨价"}).out,
              "4446.9\n");
}

TEST(DriverReferenceWindows, ControlsOnAPageBehindAreRefused) {
    CliTempDir dir;
    // 令价 belongs to the page 吨价令价转换, which is not in front here; the run stops at that action and
    // prints no state.
    const CliRun run = runCli(with(dir, {"--click", "辅助工具", "--set", "令价=300"}));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("令价"), std::string::npos);
    EXPECT_EQ(run.out, "");
    // Going to another page and back brings 汇率 into reach again.
    const CliRun back = runCli(with(dir, {"--click", "辅助工具", "--click", "单价转换", "--click",
                                          "汇率换算", "--set", "汇率=2", "--close"}));
    ASSERT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(controlValue(closedWindow(back.out, "ToolsWindow"), "其它币种"), "2");
    // Closed by the title bar: the rate was not kept.
    EXPECT_EQ(runCli({"--program-dir", dir.path, "settings", "get", "汇率", "汇率"}).out,
              "1.142\n");
}

TEST(DriverReferenceWindows, ToolsPicksAndDisabledFields) {
    CliTempDir dir;
    const CliRun run = runCli(with(dir, {"--click", "辅助工具", "--click", "吨价令价转换", "--pick",
                                         "纸张类型=1", "--set", "长=500"}));
    EXPECT_EQ(run.status, 2);  // 长 is disabled for a standard paper
    // --close ends the window without its own button, yet the closed list still shows the figures
    // it held.
    const CliRun large = runCli(with(dir, {"--click", "辅助工具", "--click", "吨价令价转换",
                                           "--pick", "纸张类型=1", "--close"}));
    ASSERT_EQ(large.status, 0) << large.err;
    const std::string tools = closedWindow(large.out, "ToolsWindow");
    EXPECT_EQ(controlValue(tools, "令价"), "355.8");
    // Again the ream price over 500 sheets: 355.8 / 500 = 0.7116, shown with three decimals as
    // 0.712.
    EXPECT_EQ(controlValue(tools, "张价"), "0.712");
}

}  // namespace
}  // namespace tessavir::testing
