// --export-quote: the quotation document of the job as a one-page A4 PDF, written after the
// actions before it; without a layout the page says why there is no price.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace tessavir::testing {
namespace {

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(DriverQuote, WithoutALayoutTheDocumentSaysWhyThereIsNoPrice) {
    CliTempDir dir;
    const std::string pdf = dir.path + "/报价单.pdf";
    const CliRun run = runCli(
        {"--program-dir", dir.path, "--style", "0", "--set", "长=123", "--export-quote", pdf});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string info = commandOutput("pdfinfo '" + pdf + "'");
    EXPECT_TRUE(contains(info, "Pages:           1")) << info;
    EXPECT_TRUE(contains(info, "595 x 842 pts (A4)")) << info;
    const std::string text = commandOutput("pdftotext '" + pdf + "' -");
    for (const char* part : {"报价单", "没有拼版，无法报价", "123 ×"})
        EXPECT_TRUE(contains(text, part)) << part << "\n" << text;
}

// A layout of 2 × 2 copies, priced on the quotation page with a quantity break.
std::vector<std::string> pricedJob(const std::string& dir, bool showCosts) {
    std::vector<std::string> args = {
        "--program-dir", dir,        "--click", "手工",     "--style", "0",
        "--set",         "横拼数=2", "--set",   "竖拼数=2", "--click", "自动拼版和手工试拼",
        "--click",       "辅助工具", "--click", "报价",     "--set",   "阶梯数量1=3000"};
    if (showCosts) args.insert(args.end(), {"--click", "显示成本明细"});
    return args;
}

TEST(DriverQuote, ThePricedDocumentShowsThePagesFiguresAndTheCostsOnlyWhenAsked) {
    CliTempDir dir;
    const CliRun page = runCli(pricedJob(dir.path, true));
    ASSERT_EQ(page.status, 0) << page.err;
    const std::string amount = controlValue(page.out, "报价金额");
    const std::string unitPrice = controlValue(page.out, "单价");
    const std::string breakAmount = controlValue(page.out, "阶梯报价1");
    const std::string printing = controlValue(page.out, "印刷费");
    ASSERT_FALSE(amount.empty());
    for (const bool showCosts : {true, false}) {
        const std::string pdf = dir.path + (showCosts ? "/明细.pdf" : "/报价.pdf");
        std::vector<std::string> args = pricedJob(dir.path, showCosts);
        args.insert(args.end(), {"--click", "关闭1", "--export-quote", pdf});
        const CliRun run = runCli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string text = commandOutput("pdftotext '" + pdf + "' -");
        for (const std::string& part : {amount, unitPrice, breakAmount, std::string("3000")})
            EXPECT_TRUE(contains(text, part)) << part << "\n" << text;
        EXPECT_FALSE(contains(text, "没有拼版")) << text;
        EXPECT_EQ(contains(text, "印刷费"), showCosts) << text;
        if (showCosts) {
            EXPECT_TRUE(contains(text, printing)) << printing << "\n" << text;
        }
    }
}

TEST(DriverQuote, TheJobKeepsThePagesInputs) {
    CliTempDir dir;
    const std::string job = dir.path + "/盒.tessavir";
    std::vector<std::string> save = pricedJob(dir.path, true);
    save.insert(save.end(),
                {"--set", "反面色数=1", "--pick", "覆膜=2", "--click", "关闭1", "--save", job});
    const CliRun saved = runCli(save);
    ASSERT_EQ(saved.status, 0) << saved.err;
    const CliRun opened = runCli(
        {"--program-dir", dir.path, "--open", job, "--click", "辅助工具", "--click", "报价"});
    ASSERT_EQ(opened.status, 0) << opened.err;
    EXPECT_EQ(controlValue(opened.out, "阶梯数量1"), "3000");
    EXPECT_EQ(controlValue(opened.out, "反面色数"), "1");
    EXPECT_EQ(controlValue(opened.out, "显示成本明细", "checked"), "true");
    EXPECT_EQ(controlValue(opened.out, "覆膜", "selected"), "2");
    EXPECT_FALSE(controlValue(opened.out, "阶梯报价1").empty());
}

TEST(DriverQuote, RefusesAFileItCannotWriteOrAMissingName) {
    CliTempDir dir;
    const CliRun noDir =
        runCli({"--program-dir", dir.path, "--export-quote", dir.path + "/none/q.pdf"});
    EXPECT_EQ(noDir.status, 2);
    EXPECT_TRUE(contains(noDir.err, "cannot write")) << noDir.err;
    EXPECT_EQ(noDir.out, "");
    const CliRun noName = runCli({"--program-dir", dir.path, "--export-quote"});
    EXPECT_EQ(noName.status, 2);
    EXPECT_TRUE(contains(noName.err, "--export-quote needs")) << noName.err;
}

}  // namespace
}  // namespace tessavir::testing
