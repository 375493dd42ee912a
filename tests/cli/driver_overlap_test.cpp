// The overlap verdict through the driver: the lock bottom's pieces interlocked on one sheet (the
// start-up style, method 3, two-piece joint) lie on one another at the defaults, and 画板1 says
// so in red; with a short inner flap they stand clear and it says nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_runner.h"

namespace tessavir::testing {
namespace {

const std::string kVerdict =
    "{\"op\": \"text\", \"at\": [390, 32], \"text\": \"注意：拼版有重叠\", \"color\": "
    "\"#ff0000\", \"size\": 9, \"angle\": 0}";

CliRun interlockedPieces(const CliTempDir& dir, const std::string& inner) {
    return runCli({"--program-dir", dir.path, "--canvas", "--click", "手工", "--set",
                   "内舌=" + inner, "--click", "两片接", "--click", "拼法3"});
}

TEST(DriverOverlap, InterlockedPiecesAtTheDefaultsOverlap) {
    CliTempDir dir;
    const CliRun run = interlockedPieces(dir, "40");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(kVerdict), std::string::npos);
    EXPECT_EQ(controlValue(run.out, "拼后长"), "502");
    EXPECT_EQ(controlValue(run.out, "拼后宽"), "350");
}

TEST(DriverOverlap, AShortInnerFlapStandsClear) {
    CliTempDir dir;
    const CliRun run = interlockedPieces(dir, "10");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find("拼版有重叠"), std::string::npos);
    EXPECT_EQ(controlValue(run.out, "拼后长"), "502");
}

}  // namespace
}  // namespace tessavir::testing
