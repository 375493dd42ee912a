// The quotation page through the driver: reached from the main window's tools button, its
// figures made from the layout the main window shows.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace tessavir::testing {
namespace {

// Each test runs the driver on a fresh temporary directory, replays clicks and field entries in
// order, and reads the resulting controls back as text. Figures are turned into numbers so that
// the cost sum and the markup can be recomputed here and compared. The first test makes the layout
// before it opens the quotation page; the second leaves the layout out and expects a message in
// place of the amount.
double value(const std::string& out, const std::string& name) {
    // std::stod throws on empty text, so a figure left blank fails the test.
    return std::stod(controlValue(out, name));
}

TEST(DriverQuote, TheToolsButtonReachesTheQuotationOfTheLayout) {
    CliTempDir dir;
    const CliRun run =
        runCli({"--program-dir", dir.path, "--click", "手工", "--style", "0", "--set", "横拼数=2",
                "--set", "竖拼数=2", "--click", "自动拼版和手工试拼", "--click", "辅助工具",
                "--click", "报价", "--set", "阶梯数量1=3000"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(controlValue(run.out, "报价", "checked"), "true");
    // 1000 boxes with 3 % on 4 copies a sheet.
    EXPECT_EQ(controlValue(run.out, "印张数"), "258");
    EXPECT_EQ(controlValue(run.out, "报价纸张成本"), controlValue(run.out, "纸张成本"));
    double lines = 0;
    for (const char* line :
         {"报价纸张成本", "印刷费", "版费", "覆膜费", "刀模费", "模切费", "糊盒费"})
        lines += value(run.out, line);
    EXPECT_NEAR(value(run.out, "成本合计"), lines, 1e-6);
    // The amount is the total plus 15 %, rounded to two decimals: a total of 200.03 gives
    // 23003.45, rounds to 23003 and becomes 230.03.
    EXPECT_NEAR(value(run.out, "报价金额"), std::round(value(run.out, "成本合计") * 115) / 100,
                1e-6);
    EXPECT_FALSE(controlValue(run.out, "报价印刷机").empty());
    EXPECT_FALSE(controlValue(run.out, "阶梯报价1").empty());
    // The run enters a quantity for the first break alone, so the second price stays blank.
    EXPECT_EQ(controlValue(run.out, "阶梯报价2"), "");
    EXPECT_EQ(controlValue(run.out, "报价提示"), "");
}

TEST(DriverQuote, WithoutALayoutThePageSaysSo) {
    CliTempDir dir;
    const CliRun run =
        runCli({"--program-dir", dir.path, "--click", "辅助工具", "--click", "报价"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(controlValue(run.out, "报价提示"), "没有拼版，无法报价");
    EXPECT_EQ(controlValue(run.out, "报价金额"), "");
}

}  // namespace
}  // namespace tessavir::testing
