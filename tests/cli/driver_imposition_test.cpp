// Manual imposition through the driver, end to end: the trial button, sheet paper, the
// steppers' limits, what mode by press does with a change, work-and-turn for cards, refusals of
// hidden controls, the windows the paper button opens, and absurd counts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_runner.h"

namespace tessavir::testing {
namespace {

// Puts the program directory ahead of the actions and keeps their order, which matters because
// each action works on the state the ones before it left. The list is taken by value, so a caller
// can extend and reuse its own copy.
std::vector<std::string> with(const CliTempDir& dir, std::vector<std::string> actions) {
    actions.insert(actions.begin(), {"--program-dir", dir.path});
    return actions;
}

// The counts are typed before style 0 is chosen and must outlive that choice: the trial, clicked
// last, still lays out 2 × 2.
const std::vector<std::string> kTrial = {
    "--click",  "手工",    "--set", "横拼数=2", "--set",
    "竖拼数=2", "--style", "0",     "--click",  "自动拼版和手工试拼"};

TEST(DriverImposition, ManualTrialOnRollAndSheetPaper) {
    CliTempDir dir;
    CliRun run = runCli(with(dir, kTrial));
    ASSERT_EQ(run.status, 0) << run.err;
    // One box of style 0 unfolds to 555 × 390 and needs a sheet of 571 × 410. The second box
    // across adds 561, so 571 + 561 = 1132; the second one down adds only 261, less than its own
    // width, so 410 + 261 = 671.
    EXPECT_EQ(controlValue(run.out, "拼后长"), "1132");
    EXPECT_EQ(controlValue(run.out, "拼后宽"), "671");
    EXPECT_EQ(controlValue(run.out, "拼后总拼数"), "4");
    EXPECT_EQ(controlValue(run.out, "拼法1", "checked"), "true");
    EXPECT_EQ(controlValue(run.out, "拼法画板", "visible"), "true");
    EXPECT_EQ(controlValue(run.out, "拼法3", "visible"), "false");
    EXPECT_EQ(controlValue(run.out, "纸张尺寸", "caption"), "卷筒纸");
    EXPECT_NE(controlValue(run.out, "卷筒宽"), "");
    EXPECT_EQ(runCli({"--program-dir", dir.path, "settings", "get", "计价模式", "计价"}).out,
              "精确\n");  // every start writes exact mode again

    std::vector<std::string> sheet = kTrial;
    // No second trial follows the switch to sheet paper, so this click alone has to renew the
    // paper fields while the layout length stays 1132.
    sheet.insert(sheet.end(), {"--click", "不使用卷筒纸"});
    run = runCli(with(dir, sheet));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(controlValue(run.out, "拼后长"), "1132");
    const std::string cut = controlValue(run.out, "纸张尺寸", "caption");
    EXPECT_NE(cut, "卷筒纸");
    EXPECT_NE(cut, "正大度");
    EXPECT_NE(controlValue(run.out, "纸张利用率"), "");
}

TEST(DriverImposition, SteppersStopAtTheirLimits) {
    CliTempDir dir;
    std::vector<std::string> actions = {"--click", "手工", "--click", "横拼数减"};
    // The numbers of clicks depend on the starting values: with a higher default, seven or
    // thirteen clicks could end above the limit and the checks below would fail.
    for (int i = 0; i < 7; ++i) actions.insert(actions.end(), {"--click", "修边减"});
    for (int i = 0; i < 13; ++i) actions.insert(actions.end(), {"--click", "咬口减"});
    const CliRun run = runCli(with(dir, actions));
    // A refused click ends the run with status 2, so status 0 also shows that no stepper click was
    // refused.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(controlValue(run.out, "横拼数"), "1");
    EXPECT_EQ(controlValue(run.out, "修边"), "3");
    EXPECT_EQ(controlValue(run.out, "咬口"), "0");
}

TEST(DriverImposition, ByPressAChangeOnlyClears) {
    CliTempDir dir;
    std::vector<std::string> actions = kTrial;
    // The trial has filled the results before these two actions, and no search is clicked after
    // them, so the fields must end up empty. The check comes after both, so it does not tell which
    // one cleared them.
    actions.insert(actions.end(), {"--click", "按印刷机", "--set", "横间距=9"});
    const CliRun run = runCli(with(dir, actions));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(controlValue(run.out, "拼后长"), "");
    EXPECT_EQ(controlValue(run.out, "卷筒宽"), "");
    EXPECT_EQ(controlValue(run.out, "拼法画板", "visible"), "false");
}

TEST(DriverImposition, CardsWorkAndTurnFollowsTheCounts) {
    CliTempDir dir;
    // 3 × 5 gives 15 pieces, an odd number both ways, and the box is disabled; one more step down
    // gives 3 × 6 and it can be ticked.
    const std::vector<std::string> odd = {"--style", "11",       "--click", "手工",
                                          "--set",   "横拼数=3", "--set",   "竖拼数=5"};
    CliRun run = runCli(with(dir, odd));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(controlValue(run.out, "自翻版选择框", "enabled"), "false");
    EXPECT_EQ(controlValue(run.out, "自翻版选择框", "caption"), "自翻版");
    // A disabled box refuses the click.
    std::vector<std::string> refused = odd;
    refused.insert(refused.end(), {"--click", "自翻版选择框"});
    EXPECT_EQ(runCli(with(dir, refused)).status, 2);

    std::vector<std::string> even = odd;
    // The step to 3 × 6 must come before the tick, which would otherwise be refused. Going down to
    // 3 × 2 afterwards keeps the number of rows even, so the tick survives.
    even.insert(even.end(),
                {"--click", "竖拼数加", "--click", "自翻版选择框", "--set", "展开长=90", "--set",
                 "展开宽=54", "--set", "竖拼数=2", "--click", "自动拼版和手工试拼"});
    run = runCli(with(dir, even));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(controlValue(run.out, "自翻版选择框", "checked"), "true");
    // Three cards of 90 take 270 of the 298, and two of 54 take 108 of the 138; the rest is gaps
    // and margins.
    EXPECT_EQ(controlValue(run.out, "拼后长"), "298");
    EXPECT_EQ(controlValue(run.out, "拼后宽"), "138");
}

TEST(DriverImposition, HiddenMethodsAndPlatesAreRefused) {
    CliTempDir dir;
    const CliRun run = runCli(with(dir, {"--style", "4", "--click", "手工", "--click",
                                         "自动拼版和手工试拼", "--click", "拼法2"}));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("拼法2"), std::string::npos);
    EXPECT_EQ(runCli(with(dir, {"--click", "版2"})).status, 2);
}

TEST(DriverImposition, PaperButtonOpensItsWindow) {
    CliTempDir dir;
    const CliRun run = runCli(
        with(dir, {"--click", "纸张尺寸", "--close", "--double-click", "按印刷机", "--close"}));
    ASSERT_EQ(run.status, 0) << run.err;
    // The order of the two names in the output stands for the order in which the windows were
    // opened. Both must be checked against npos first: a missing press window would still satisfy
    // the comparison, since npos is the largest value.
    const size_t roll = run.out.find("\"window\": \"RollWidthWindow\"");
    const size_t press = run.out.find("\"window\": \"PressRangeWindow\"");
    EXPECT_NE(roll, std::string::npos);
    EXPECT_NE(press, std::string::npos);
    EXPECT_LT(roll, press);
}

TEST(DriverImposition, AbsurdCountsFinishWithTheFormulaResults) {
    CliTempDir dir;
    const CliRun run =
        runCli(with(dir, {"--canvas", "--click", "手工", "--set", "横拼数=99999", "--set",
                          "竖拼数=5000", "--style", "0", "--click", "自动拼版和手工试拼"}));
    ASSERT_EQ(run.status, 0) << run.err;
    // 99999 × 5000 = 499995000. The width follows the small trial's step of 261 per row: 410 +
    // 4999 × 261 = 1305149.
    EXPECT_EQ(controlValue(run.out, "拼后总拼数"), "499995000");
    EXPECT_EQ(controlValue(run.out, "拼后宽"), "1305149");
    // With --canvas the drawing is part of the output, so this bound fails if every one of the
    // nearly 500 million pieces is drawn.
    EXPECT_LT(run.out.size(), 2u * 1024 * 1024);

    // Counts beyond any float: the sheet is infinite, nothing breaks.
    const std::string huge = "横拼数=1" + std::string(60, '0');
    const CliRun beyond =
        runCli(with(dir, {"--canvas", "--click", "手工", "--set", huge, "--set",
                          "竖拼数=1" + std::string(40, '0'), "--click", "自动拼版和手工试拼"}));
    // An infinite sheet has no figure to compare, so only a normal exit and a bounded output are
    // asked for.
    ASSERT_EQ(beyond.status, 0) << beyond.err;
    EXPECT_LT(beyond.out.size(), 2u * 1024 * 1024);
}

}  // namespace
}  // namespace tessavir::testing
