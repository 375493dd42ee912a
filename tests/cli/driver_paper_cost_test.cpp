// The paper cost of the job through the driver: the tools window's page 用纸成本 reads the main
// window's imposition when it opens; its figures are recomputed here from the main window's
// results and the stored cut table.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace tessavir::testing {
namespace {

// Every run of a test names the same directory, so `setting` reads the cut table that the
// imposition used.
std::vector<std::string> with(const CliTempDir& dir, std::vector<std::string> actions) {
    actions.insert(actions.begin(), {"--program-dir", dir.path});
    return actions;
}

// Asks the program itself for a stored value, in a separate run, and drops the line end it prints.
// An empty answer would make std::stod in `expectedFor` throw.
std::string setting(const CliTempDir& dir, const std::string& section, const std::string& key) {
    std::string out = runCli({"--program-dir", dir.path, "settings", "get", section, key}).out;
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

// Rounds halves up, for values of zero or more. The 1e-9 lifts products that binary arithmetic
// leaves just under a half: 1.005 × 100 comes out slightly below 100.5 and would give 1.00 without
// it, but gives 1.01 with it.
double rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::floor(value * scale + 0.5 + 1e-9) / scale;
}

// ⌈a / b⌉ for whole a and b.
long long ceilDiv(long long a, long long b) {
    // Stays in whole numbers, so no floating-point error can add or lose a sheet. Needs a ≥ 0 and
    // b > 0; 1 030 000 / 300 gives 3434.
    return (a + b - 1) / b;
}

// Weight is in kilograms and cost in yuan. `fullSheets` stays 0 for roll and custom paper, which
// `expectPage` takes to mean an empty field.
struct Expected {
    long long papers = 0, fullSheets = 0;
    double weight = 0, cost = 0;
};

// 10 000 copies, 3 % spoilage, 157 g at 4 270 yuan a ton: the page's defaults but the copies.
Expected expectedFor(const CliTempDir& dir, const std::string& out) {
    const long long perPaper = std::stoll(controlValue(out, "总拼数"));
    Expected e;
    // Both sides are scaled by 100 to keep the 3 % whole: with 4 copies on a paper, 1 030 000 /
    // 400 = 2575 papers.
    e.papers = ceilDiv(10000LL * 103, 100 * perPaper);
    const std::string cut = controlValue(out, "纸张尺寸", "caption");
    if (cut == "卷筒纸" || cut == "自定义") {
        // Square millimetres times grams per square metre, over 1e9, is kilograms: one 960 × 630
        // paper weighs about 0.095. Custom paper is read from the roll fields too.
        e.weight = e.papers * std::stod(controlValue(out, "卷筒宽")) *
                   std::stod(controlValue(out, "卷筒长")) * 157 / 1e9;
    } else {
        // The cut's series and division: "正四开" is a quarter of the standard full sheet.
        const char* divisions[][2] = {{"全开", "1"}, {"对开", "2"}, {"三开", "3"}, {"四开", "4"},
                                      {"五开", "5"}, {"六开", "6"}, {"八开", "8"}};
        // The series must begin the caption, while the division may stand anywhere in it. A
        // caption matching no division would leave `cuts` at 0, which `ceilDiv` cannot divide by,
        // so a new kind of cut needs a row here.
        const char* series[][2] = {{"正", "95"}, {"大", "76"}};
        long long cuts = 0;
        std::string slot;
        for (const auto& [name, d] : divisions)
            if (cut.find(name) != std::string::npos) cuts = std::stoll(d);
        for (const auto& [name, s] : series)
            if (cut.rfind(name, 0) == 0) slot = s;
        // A full sheet that is only partly used still counts: 2575 papers cut in four take 644.
        // The weight is that of these whole sheets, each stored side enlarged by 5, not of the
        // papers cut from them.
        e.fullSheets = ceilDiv(e.papers, cuts);
        e.weight = e.fullSheets * (std::stod(setting(dir, "长", slot)) + 5) *
                   (std::stod(setting(dir, "宽", slot)) + 5) * 157 / 1e9;
    }
    e.cost = e.weight * 4270 / 1000;
    return e;
}

// A failed ASSERT leaves only this helper, and the calling test carries on. The decimal figures
// are compared as numbers, so trailing zeros in the text do not matter.
void expectPage(const CliTempDir& dir, const CliRun& run) {
    ASSERT_EQ(run.status, 0) << run.err;
    const Expected e = expectedFor(dir, run.out);
    EXPECT_EQ(controlValue(run.out, "每张拼数"), controlValue(run.out, "总拼数"));
    EXPECT_EQ(controlValue(run.out, "用纸张数"), std::to_string(e.papers));
    EXPECT_EQ(controlValue(run.out, "全张数"), e.fullSheets ? std::to_string(e.fullSheets) : "");
    EXPECT_DOUBLE_EQ(std::stod(controlValue(run.out, "用纸重量")), rounded(e.weight, 2));
    EXPECT_DOUBLE_EQ(std::stod(controlValue(run.out, "纸张成本")), rounded(e.cost, 2));
    // Divides the unrounded cost by the copies ordered, without the spoilage.
    EXPECT_DOUBLE_EQ(std::stod(controlValue(run.out, "单个成本")), rounded(e.cost / 10000, 4));
    EXPECT_EQ(controlValue(run.out, "用纸成本提示"), "");
}

// Stops short of the trial button, which `kCostPage` clicks first, so a test can slip a paper
// choice in between.
const std::vector<std::string> kManual = {"--click", "手工",     "--style", "0",
                                          "--set",   "横拼数=2", "--set",   "竖拼数=2"};
// The order matters: the page reads the imposition when it opens, so the trial comes before the
// tools window, and 印数 can be set once its page is showing.
const std::vector<std::string> kCostPage = {
    "--click", "自动拼版和手工试拼", "--click", "辅助工具",
    "--click", "用纸成本",           "--set",   "印数=10000"};

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The two runs differ only in the click that turns roll paper off, and so exercise both ways
// `expectedFor` works out the weight.
TEST(DriverPaperCost, ManualSheetOnSheetAndRollPaper) {
    CliTempDir dir;
    CliRun run = runCli(with(dir, join({kManual, {"--click", "不使用卷筒纸"}, kCostPage})));
    expectPage(dir, run);
    EXPECT_NE(controlValue(run.out, "成本纸张").find(", 全张 "), std::string::npos);
    run = runCli(with(dir, join({kManual, kCostPage})));
    expectPage(dir, run);
    EXPECT_EQ(controlValue(run.out, "成本纸张").rfind("卷筒纸 ", 0), 0u);
}

TEST(DriverPaperCost, SearchByPaper) {
    CliTempDir dir;
    const CliRun run = runCli(with(dir, join({{"--style", "0", "--click", "按纸张"}, kCostPage})));
    expectPage(dir, run);
    EXPECT_EQ(controlValue(run.out, "成本纸张"), "自定义 960 × 630");
}

// Blank figures have two causes, told apart by the hint: it appears when nothing is imposed, but
// not when a sheet exists and the copies are 0.
TEST(DriverPaperCost, NothingImposedAndNoCopies) {
    CliTempDir dir;
    CliRun run = runCli(with(dir, {"--click", "辅助工具", "--click", "用纸成本"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(controlValue(run.out, "用纸成本提示"), "请先在主窗口拼版。");
    EXPECT_EQ(controlValue(run.out, "用纸张数"), "");
    run = runCli(with(dir, join({kManual,
                                 {"--click", "自动拼版和手工试拼", "--click", "辅助工具", "--click",
                                  "用纸成本", "--set", "印数=0"}})));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(controlValue(run.out, "用纸张数"), "");
    EXPECT_EQ(controlValue(run.out, "用纸成本提示"), "");
}

}  // namespace
}  // namespace tessavir::testing
