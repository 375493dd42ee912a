// Automatic imposition through the driver, end to end: by press and by paper, both strategies,
// choosing another result, the two-piece phases, work-and-turn, and the searches that find
// nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_runner.h"

namespace tessavir::testing {
namespace {

using Items = std::vector<std::string>;

struct SearchRun {
    CliTempDir dir;
    void setting(const std::string& section, const std::string& key, const std::string& value) {
        ASSERT_EQ(
            runCli({"--program-dir", dir.path, "settings", "set", section, key, value}).status, 0);
    }
    CliRun run(std::vector<std::string> actions) {
        actions.insert(actions.begin(), {"--program-dir", dir.path});
        return runCli(actions);
    }
};

double number(const std::string& text) {
    return std::stod(text);
}

// A small tuck-end box on the full-sheet press: several layouts within five points of the best.
const std::vector<std::string> kSmallBox = {"--style", "0",     "--set", "长=100",
                                            "--set",   "宽=60", "--set", "高=150"};

TEST(DriverSearch, ByPressOffersThreeLayoutsAndAppliesTheFirst) {
    SearchRun s;
    s.setting("印刷尺寸范围", "自动拼版", "2");
    std::vector<std::string> actions = kSmallBox;
    actions.insert(actions.end(), {"--click", "自动拼版和手工试拼"});
    const CliRun run = s.run(actions);
    ASSERT_EQ(run.status, 0) << run.err;
    const Items finals = controlItems(run.out, "最终利用率列表框");
    ASSERT_EQ(finals.size(), 3u);
    EXPECT_EQ(controlValue(run.out, "最终利用率列表框", "selected"), "0");
    EXPECT_EQ(controlValue(run.out, "纸张利用率"), finals[0]);
    EXPECT_EQ(controlValue(run.out, "自动拼版画板", "visible"), "true");
    EXPECT_EQ(controlValue(run.out, "拼法画板", "visible"), "true");
    EXPECT_EQ(controlValue(run.out, "拼版中画板", "visible"), "false");
    // A method-1 layout was applied: fast pricing, so no message.
    EXPECT_TRUE(messageTexts(run.out).empty());

    // Smart: the most copies first, within five points of the best utilization.
    const Items across = controlItems(run.out, "横拼列表框1");
    const Items down = controlItems(run.out, "竖拼列表框1");
    EXPECT_EQ(finals, (Items{"82.8", "82", "82.5"}));
    for (size_t i = 1; i < 3; ++i)
        EXPECT_GE(number(across[i - 1]) * number(down[i - 1]), number(across[i]) * number(down[i]));
    EXPECT_EQ(controlValue(run.out, "横拼数"), across[0]);
    EXPECT_EQ(controlValue(run.out, "竖拼数"), down[0]);

    // The candidate table keeps one row of each layout found by both passes.
    const Items methods = controlItems(run.out, "拼法列表框");
    const Items tableAcross = controlItems(run.out, "横拼列表框");
    const Items tableDown = controlItems(run.out, "竖拼列表框");
    for (size_t i = 0; i < methods.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(methods[i] == methods[j] && tableAcross[i] == tableAcross[j] &&
                         tableDown[i] == tableDown[j])
                << i << " repeats " << j;
}

TEST(DriverSearch, OptimalPutsTheBestUtilizationFirst) {
    SearchRun s;
    s.setting("印刷尺寸范围", "自动拼版", "2");
    std::vector<std::string> actions = kSmallBox;
    actions.insert(actions.end(), {"--click", "省纸拼法", "--click", "自动拼版和手工试拼"});
    const CliRun run = s.run(actions);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(controlItems(run.out, "最终利用率列表框"), (Items{"82.8", "82.5", "82"}));
    EXPECT_EQ(controlValue(run.out, "标签27"), "最优省纸拼法");
}

TEST(DriverSearch, ChoosingAnotherEntryAppliesItsLayout) {
    SearchRun s;
    s.setting("印刷尺寸范围", "自动拼版", "2");
    std::vector<std::string> actions = kSmallBox;
    actions.insert(actions.end(),
                   {"--click", "自动拼版和手工试拼", "--pick", "最终利用率列表框=2"});
    const CliRun run = s.run(actions);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(controlValue(run.out, "最终利用率列表框", "selected"), "2");
    EXPECT_EQ(controlValue(run.out, "纸张利用率"), controlItems(run.out, "最终利用率列表框")[2]);
    EXPECT_EQ(controlValue(run.out, "横拼数"), controlItems(run.out, "横拼列表框1")[2]);
    EXPECT_EQ(controlValue(run.out, "竖拼数"), controlItems(run.out, "竖拼列表框1")[2]);
}

TEST(DriverSearch, AnotherStrategyClearsTheListAndKeepsTheLayout) {
    SearchRun s;
    const CliRun before = s.run({"--style", "0", "--click", "自动拼版和手工试拼"});
    const CliRun run =
        s.run({"--style", "0", "--click", "自动拼版和手工试拼", "--click", "省纸拼法"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(controlItems(run.out, "最终利用率列表框").empty());
    EXPECT_EQ(controlValue(run.out, "标签27"), "最优省纸拼法");
    EXPECT_EQ(controlValue(run.out, "拼后长"), controlValue(before.out, "拼后长"));
    EXPECT_EQ(controlValue(run.out, "纸张利用率"), controlValue(before.out, "纸张利用率"));
}

TEST(DriverSearch, ByPaperAppliesTheSingleBestLayoutOnTheCustomPaper) {
    SearchRun s;
    const CliRun run =
        s.run({"--style", "0", "--click", "按纸张", "--click", "自动拼版和手工试拼"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Items finals = controlItems(run.out, "最终利用率列表框");
    ASSERT_EQ(finals.size(), 1u);
    EXPECT_EQ(controlValue(run.out, "纸张利用率"), finals[0]);
    EXPECT_EQ(controlValue(run.out, "卷筒宽"), "960");  // the shipped custom paper
    EXPECT_EQ(controlValue(run.out, "卷筒长"), "630");
    EXPECT_EQ(controlValue(run.out, "自动拼版画板", "visible"), "false");
    EXPECT_EQ(controlValue(run.out, "拼法画板", "visible"), "false");
    // The best utilization, and by paper the ranking is always the optimal one.
    for (const std::string& u : controlItems(run.out, "利用率列表框"))
        EXPECT_LE(number(u), number(finals[0]));
}

TEST(DriverSearch, SearchesThatFindNothingSaySo) {
    struct Case {
        const char* what;
        std::vector<std::vector<std::string>> settings;
        std::vector<std::string> actions;
    };
    const Case cases[] = {
        {"no press class chosen for automatic imposition",
         {{"印刷尺寸范围", "自动拼版", "7"}},
         {"--style", "0", "--click", "自动拼版和手工试拼"}},
        {"a custom paper smaller than one tissue box, which has no two-piece phase",
         {{"按纸张自动拼版", "长", "300"}},
         {"--style", "7", "--click", "按纸张", "--click", "自动拼版和手工试拼"}},
    };
    for (const Case& c : cases) {
        SearchRun s;
        for (const auto& setting : c.settings) s.setting(setting[0], setting[1], setting[2]);
        const CliRun run = s.run(c.actions);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(messageTexts(run.out), Items{"没有合适拼版方法，请重新选择印刷机或纸张选项！"})
            << c.what;
        EXPECT_TRUE(controlItems(run.out, "最终利用率列表框").empty()) << c.what;
        EXPECT_EQ(controlValue(run.out, "拼后长"), "") << c.what;
        EXPECT_EQ(controlValue(run.out, "纸张利用率"), "") << c.what;
    }
}

// A lock-bottom box too large for the half-sheet press as one piece: the second phase joins two
// pieces, with method 3 only in exact pricing.
TEST(DriverSearch, TwoPiecesWhenNoWholeCopyFits) {
    SearchRun s;
    s.setting("印刷尺寸范围", "自动拼版", "1");
    const std::vector<std::string> box = {"--style", "2", "--set", "长=300", "--set", "宽=300"};
    std::vector<std::string> exact = box;
    exact.insert(exact.end(), {"--click", "自动拼版和手工试拼"});
    CliRun run = s.run(exact);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(controlItems(run.out, "拼法列表框"), (Items{"2", "3"}));
    EXPECT_EQ(controlItems(run.out, "两片接列表框"), (Items{"1", "1"}));
    EXPECT_EQ(controlValue(run.out, "两片接", "checked"), "true");
    EXPECT_EQ(controlValue(run.out, "横拼数", "enabled"), "false");
    EXPECT_EQ(controlValue(run.out, "两片内容一样", "enabled"), "true");
    // A method-2 or -3 layout leaves exact pricing in place: the search reports its success.
    EXPECT_EQ(messageTexts(run.out), Items{"自动拼版完成！"});

    // A manual method-1 layout first switches to fast pricing.
    std::vector<std::string> fast = box;
    fast.insert(fast.end(), {"--click", "手工", "--click", "自动拼版和手工试拼", "--click",
                             "按印刷机", "--click", "自动拼版和手工试拼"});
    run = s.run(fast);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(controlItems(run.out, "拼法列表框"), Items{"2"});
    EXPECT_TRUE(messageTexts(run.out).empty());
}

// Work-and-turn cards: no layout with odd counts both ways is evaluated, and an odd count along
// the gripper edge gets a second gripper margin.
TEST(DriverSearch, WorkAndTurnSkipsOddByOddLayouts) {
    SearchRun s;
    // Choosing the mode again enables the check box, which single counts had disabled.
    const CliRun run =
        s.run({"--style", "11", "--set", "展开长=180", "--set", "展开宽=110", "--click", "按印刷机",
               "--click", "自翻版选择框", "--click", "自动拼版和手工试拼"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Items across = controlItems(run.out, "横拼列表框");
    const Items down = controlItems(run.out, "竖拼列表框");
    ASSERT_FALSE(across.empty());
    for (size_t i = 0; i < across.size(); ++i)
        EXPECT_FALSE(std::stoi(across[i]) % 2 == 1 && std::stoi(down[i]) % 2 == 1)
            << across[i] << " x " << down[i];
}

// What the reference windows store is what the next search reads: the press class chosen for
// automatic imposition, the roll widths and the custom paper.
TEST(DriverSearch, WindowEditsChangeTheNextSearch) {
    SearchRun s;
    CliRun run = s.run({"--double-click", "按印刷机", "--click", "全开自动拼版", "--click",
                        "印刷尺寸确定", "--style", "0", "--click", "自动拼版和手工试拼"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_GT(number(controlValue(run.out, "拼后长")), 1040);  // beyond the half-sheet press

    run = s.run({"--style", "0", "--click", "纸张尺寸", "--set", "卷筒纸尺寸=1140,2000", "--click",
                 "卷筒纸确定", "--click", "自动拼版和手工试拼"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string width = controlValue(run.out, "卷筒宽");
    EXPECT_TRUE(width == "1140" || width == "2000") << width;

    run = s.run({"--style", "0", "--click", "按纸张", "--double-click", "按纸张", "--set",
                 "自定义长=1300", "--set", "自定义宽=900", "--click", "自定义尺寸确定", "--click",
                 "自动拼版和手工试拼"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(controlValue(run.out, "卷筒宽"), "1300");
    EXPECT_EQ(controlValue(run.out, "卷筒长"), "900");
}

}  // namespace
}  // namespace tessavir::testing
