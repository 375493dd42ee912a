// --export-quote: the quotation document of the job as a one-page A4 PDF, written after the
// actions before it; without a layout the page says why there is no price.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
