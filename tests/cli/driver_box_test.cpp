// The driver end to end: a first start in an empty directory, the settings commands, the box
// group driven by actions, and the refusals with exit status 2.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli_runner.h"
#include "core/common/utf8.h"

namespace tessavir::testing {
namespace {

TEST(DriverFirstStart, PreparesTheProgramDirectory) {
    CliTempDir dir;
    const CliRun run = runCli({"--program-dir", dir.path});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* file : {"imagee.zip", "gjxt.ini", "gjxtys.ini", "help.html"})
        EXPECT_TRUE(std::filesystem::exists(dir.path + "/" + file)) << file;
    EXPECT_EQ(runCli({"--program-dir", dir.path, "settings", "get", "计价模式", "计价"}).out,
              "精确\n");
    EXPECT_EQ(runCli({"--program-dir", dir.path, "settings", "get", "长", "95"}).out, "1087\n");
    std::ifstream in(dir.path + "/gjxt.ini", std::ios::binary);
    std::stringstream ini;
    ini << in.rdbuf();
    const std::string text = ini.str();
    const size_t section = text.find("[BCC6BCDBC4A3CABD]");
    ASSERT_NE(section, std::string::npos);
    EXPECT_NE(text.find("BCC6BCDB=BEABC8B7", section), std::string::npos);
}

TEST(DriverSettings, SetGetAndRemove) {
    CliTempDir dir;
    EXPECT_EQ(runCli({"--program-dir", dir.path, "settings", "set", "汇率", "汇率", "7.25"}).status,
              0);
    EXPECT_EQ(runCli({"--program-dir", dir.path, "settings", "get", "汇率", "汇率"}).out, "7.25\n");
    EXPECT_EQ(runCli({"--program-dir", dir.path, "settings", "set", "汇率", "汇率"}).status, 0);
    EXPECT_EQ(runCli({"--program-dir", dir.path, "settings", "get", "汇率", "汇率"}).out, "\n");
}

TEST(DriverBox, StylesAndFollowUps) {
    CliTempDir dir;
    struct Case {
        std::vector<std::string> actions;
        const char* control;
        const char* expected;
    };
    const Case cases[] = {
        {{}, "展开长", "555"},
        {{}, "展开宽", "330"},
        {{"--style", "0"}, "展开宽", "390"},
        {{"--style", "4", "--set", "宽=125"}, "底高", "77"},
        {{"--set", "宽=125", "--style", "4"}, "锁舌", "125"},
        {{"--style", "7", "--set", "高=30"}, "锁舌", "30"},
        {{"--style", "7"}, "展开宽", "495"},
        {{"--set", "长=９９"}, "长", "99"},
        {{"--type", "长=9x9"}, "长", "99"},
        {{"--set", "宽=125", "--type", "底高=+10"}, "底高", "72"},
        {{"--style", "8", "--set", "展开长=200", "--spin", "展开长=down"}, "展开长", "199"},
        {{"--style", "0", "--click", "有无锁舌按钮"}, "锁舌", "15"},
        {{"--click", "按钮3"}, "长", "145"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--program-dir", dir.path};
        args.insert(args.end(), c.actions.begin(), c.actions.end());
        const CliRun run = runCli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(controlValue(run.out, c.control), c.expected) << c.control;
    }
}

TEST(DriverBox, CanvasOfTheStartUpView) {
    CliTempDir dir;
    const CliRun run = runCli({"--program-dir", dir.path, "--canvas"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The top tuck flap's edge and the body's right edge of the start-up dieline.
    EXPECT_NE(
        run.out.find(
            "{\"op\": \"line\", \"from\": [66, 135], \"to\": [169, 135], \"pen\": \"#000000\"}"),
        std::string::npos);
    EXPECT_NE(
        run.out.find("\"画板\": {\"left\": 100, \"top\": 100, \"width\": 520, \"height\": 520"),
        std::string::npos);
    EXPECT_NE(run.out.find("默认纸纹方向"), std::string::npos);
}

// Single-copy views away from the defaults, one branch of a style each. The pixels were worked
// out from the cutting tables with 32-bit sizes, apart from the program.
TEST(DriverBox, CanvasOfUnusualDimensionsTakesEachStylesBranch) {
    CliTempDir dir;
    struct Case {
        const char* what;
        std::vector<std::string> actions;
        std::vector<std::string> ops;  // as printed, each somewhere in the list of 画板
    };
    const std::string black = R"("pen": "#000000")";
    const std::string orange = R"("pen": "#ff8000")";
    const std::string white = R"("brush": "#ffffff")";
    auto line = [](int x1, int y1, int x2, int y2, const std::string& pen) {
        return "{\"op\": \"line\", \"from\": [" + std::to_string(x1) + ", " + std::to_string(y1) +
               "], \"to\": [" + std::to_string(x2) + ", " + std::to_string(y2) + "], " + pen + "}";
    };
    auto shape = [](const char* op, int x1, int y1, int x2, int y2, const std::string& rest) {
        return std::string("{\"op\": \"") + op + "\", \"from\": [" + std::to_string(x1) + ", " +
               std::to_string(y1) + "], \"to\": [" + std::to_string(x2) + ", " +
               std::to_string(y2) + "], " + rest + "}";
    };
    auto label = [](int x, int y, const char* text) {
        return "{\"op\": \"text\", \"at\": [" + std::to_string(x) + ", " + std::to_string(y) +
               "], \"text\": \"" + text + "\", \"color\": \"#808080\", \"size\": 9, \"angle\": 0}";
    };
    const Case cases[] = {
        {"reverse tuck with a lock tongue: open slots and marks right of the flat",
         {"--style", "0", "--set", "锁舌=10"},
         {line(314, 207, 330, 207, black), line(110, 297, 110, 312, black),
          line(510, 207, 520, 207, orange), line(515, 207, 515, 214, orange),
          label(485, 205, "锁舌")}},
        {"lock bottom shorter than a fifth of the length: eighths, and a step of B - g",
         {"--set", "底高=15"},
         {line(75, 396, 160, 396, black), line(174, 350, 220, 364, black),
          line(424, 362, 424, 364, black), line(365, 396, 379, 350, black)}},
        {"hanger lower than lid and tuck: the tuck edge is the top, the hanger 35 mm lower",
         {"--style", "3", "--set", "锁舌=100"},
         {line(67, 161, 168, 161, black), line(270, 135, 374, 135, black),
          shape("roundRect", 109, 210, 127, 205, R"("corner": [3, 3], )" + black + ", " + white),
          label(485, 135, "插舌")}},
        {"handle part between 35 and 45 scaled millimetres: holes just above its fold",
         {"--style", "4", "--set", "锁舌=92"},
         {shape("roundRect", 94, 160, 142, 175, R"("corner": [10, 10], )" + black + ", " + white),
          shape("rect", 218, 206, 222, 221, black + ", " + white)}},
        {"square tissue box top of 200 mm: the round opening",
         {"--style", "7", "--set", "长=200", "--set", "宽=200"},
         {shape("ellipse", 239, 170, 280, 211, black + ", " + white), label(160, 15, "侧高")}},
        {"a card: one rounded rectangle and three-character labels",
         {"--style", "11", "--set", "展开长=90", "--set", "展开宽=54"},
         {shape("roundRect", 50, 134, 470, 386, R"("corner": [5, 5], )" + black + ", " + white),
          label(244, 99, "卡牌长"), label(10, 255, "卡牌宽")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = {"--program-dir", dir.path, "--canvas"};
        args.insert(args.end(), c.actions.begin(), c.actions.end());
        const CliRun run = runCli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        for (const std::string& op : c.ops) EXPECT_NE(run.out.find(op), std::string::npos) << op;
    }
}

TEST(DriverBox, AStyleChangeOrASameTextWriteClearsTheImposition) {
    CliTempDir dir;
    const std::vector<std::string> impose = {
        "--click",  "手工",  "--click",  "不使用卷筒纸", "--set",
        "横拼数=2", "--set", "竖拼数=2", "--click",      "自动拼版和手工试拼"};
    struct Case {
        std::vector<std::string> after;
        bool cleared;
    };
    const Case cases[] = {
        {{}, false},
        {{"--style", "0"}, true},     // writes 锁舌 "0" over "0"
        {{"--style", "6"}, true},     // writes no field; the menu reports the change
        {{"--set", "长=150"}, true},  // pasted over the same text
        {{"--type", "宽=120"}, true},
        {{"--click", "盒型按钮1"}, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--program-dir", dir.path};
        args.insert(args.end(), impose.begin(), impose.end());
        args.insert(args.end(), c.after.begin(), c.after.end());
        const CliRun run = runCli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string what = c.after.empty() ? "nothing" : c.after[0] + " " + c.after[1];
        EXPECT_EQ(controlValue(run.out, "拼后长").empty(), c.cleared) << what;
        EXPECT_EQ(controlValue(run.out, "纸张利用率").empty(), c.cleared) << what;
    }
}

TEST(DriverRefusals, UnknownDisabledHiddenAndBadUsageExitWithTwo) {
    CliTempDir dir;
    const std::vector<std::vector<std::string>> cases = {
        {"--click", "不存在的控件"},
        {"--set", "展开长=100"},                      // disabled for computed styles
        {"--style", "3", "--click", "有无锁舌按钮"},  // hidden for style 3
        {"--style", "13"},
        {"--style"},
        {"--set", "长"},
        {"--spin", "展开长=sideways"},
        {"--frobnicate"},
        {"settings", "get", "only-one"},
        // An error inside a modal window stops the run like one on the main window.
        {"--click", "关于", "--click", "说明X", "--set", "长=999"},
    };
    for (const auto& actions : cases) {
        std::vector<std::string> args = {"--program-dir", dir.path};
        args.insert(args.end(), actions.begin(), actions.end());
        const CliRun run = runCli(args);
        EXPECT_EQ(run.status, 2) << actions[0];
        EXPECT_TRUE(run.out.empty()) << actions[0];
        EXPECT_FALSE(run.err.empty()) << actions[0];
    }
}

// What the window would not let a user do stops the run like an unknown control: exit status 2,
// one line on standard error (in UTF-8, whatever the arguments hold), nothing on standard
// output.
TEST(DriverRefusals, ActionsTheWindowDoesNotTakeStopTheRun) {
    CliTempDir dir;
    const std::vector<std::vector<std::string>> cases = {
        {"--set", "拼后长=abc"},  // read-only result fields
        {"--type", "纸张利用率=1"},
        {"--spin", "长=up"},  // only the flat sizes have spinner arrows
        {"--style", "8", "--spin", "展开长=up", "--spin", "横拼数=down"},
        {"--pick", "卷帘式菜单1=99"},
        {"--pick", "卷帘式菜单1=13"},
        {"--click", "返回报价", "--style", "0"},  // the main window has closed
        {"--click", "返回报价", "--click", "关于"},
        {"--click", "不存在\n的控件"},
        {"--click", "\xFF\xFE"},
        {"--set", "\xC0\xAF=1"},
    };
    for (const auto& actions : cases) {
        std::vector<std::string> args = {"--program-dir", dir.path};
        args.insert(args.end(), actions.begin(), actions.end());
        const CliRun run = runCli(args);
        const std::string what = actions[0] + " " + actions[1];
        EXPECT_EQ(run.status, 2) << what;
        EXPECT_TRUE(run.out.empty()) << what;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.err.back(), '\n') << run.err;
        EXPECT_TRUE(isValidUtf8(run.err)) << run.err;
    }
}

TEST(DriverOutput, IsUtf8WhateverTheArgumentsHold) {
    CliTempDir dir;
    const CliRun run = runCli({"--program-dir", dir.path, "--click", "手工", "--click",
                               "自动拼版和手工试拼", "--set", "卷筒宽=\xFF\xFE", "--set",
                               "卷筒长=\xE8\xAE"
                               "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(isValidUtf8(run.out));
    EXPECT_EQ(controlValue(run.out, "卷筒宽"), "\uFFFD\uFFFD");
    EXPECT_EQ(controlValue(run.out, "卷筒长"), "\uFFFD1");
}

// An empty program directory that nobody may write to cannot hold the shipped settings: the
// run is refused with one line instead of computing layouts without them.
TEST(DriverRefusals, ReadOnlyEmptyProgramDirectoryIsRefused) {
    CliTempDir dir;
    const std::string locked = dir.path + "/locked";
    std::filesystem::create_directory(locked);
    std::filesystem::permissions(
        locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const CliRun run = runCli({"--program-dir", locked, "--style", "0"});
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(locked), std::string::npos) << run.err;
}

}  // namespace
}  // namespace tessavir::testing

namespace tessavir::testing {
namespace {

// The paper outline is drawn last on the drawing area; it is an outline only, so the press
// ranges drawn before it stay visible inside the paper.
TEST(DriverImposition, PaperOutlineLeavesThePressRangesVisible) {
    CliTempDir dir;
    const CliRun run =
        runCli({"--program-dir", dir.path, "--canvas", "--click", "手工", "--set", "横拼数=2",
                "--set", "竖拼数=2", "--style", "0", "--click", "自动拼版和手工试拼"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The paper runs above the frame: its outline is cut off at the frame's top line.
    for (const char* side : {"[514, 55], \"to\": [514, 655]", "[514, 655], \"to\": [60, 655]",
                             "[60, 655], \"to\": [60, 55]"})
        EXPECT_NE(run.out.find(std::string("{\"op\": \"line\", \"from\": ") + side +
                               ", \"pen\": \"#ff8000\"}"),
                  std::string::npos)
            << side;
    // The half-sheet press's largest sheet, above the imposed sheet.
    EXPECT_NE(run.out.find("{\"op\": \"line\", \"from\": [60, 366], \"to\": [476, 366], \"pen\": "
                           "\"#80e000\"}"),
              std::string::npos);
}

}  // namespace
}  // namespace tessavir::testing
