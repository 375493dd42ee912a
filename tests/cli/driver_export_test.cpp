// --export: the dieline of the single-copy view written at true size, and the refusals.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "../core/support/dxf_reader.h"
#include "../core/support/file_bytes.h"
#include "cli_runner.h"

namespace tessavir::testing {
namespace {

TEST(DriverExport, EveryStyleAtItsDefaultsGivesADxfWithTheThreeLayers) {
    CliTempDir dir;
    for (int style = 0; style < 13; ++style) {
        SCOPED_TRACE(style);
        const std::string file = dir.path + "/style" + std::to_string(style) + ".dxf";
        const CliRun run =
            runCli({"--program-dir", dir.path, "--style", std::to_string(style), "--export", file});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("\"main\""), std::string::npos);
        const DxfFile dxf = readDxf(readBytes(file));
        ASSERT_EQ(dxf.error, "");
        for (const char* layer : {"CUT", "CREASE", "DIM"})
            EXPECT_NE(std::find(dxf.layers.begin(), dxf.layers.end(), layer), dxf.layers.end());
        const bool hasCut = std::any_of(dxf.entities.begin(), dxf.entities.end(),
                                        [](const DxfEntity& e) { return e.text(8) == "CUT"; });
        EXPECT_TRUE(hasCut);
    }
}

TEST(DriverExport, ExtensionChoosesTheFormatWhereverTheOptionStands) {
    CliTempDir dir;
    const std::string cf2 = dir.path + "/box.CF2", svg = dir.path + "/box.svg";
    ASSERT_EQ(runCli({"--program-dir", dir.path, "--export", cf2, "--style", "2"}).status, 0);
    EXPECT_EQ(readBytes(cf2).rfind("$BOF", 0), 0u);
    EXPECT_NE(readBytes(cf2).find("UR,555,330"), std::string::npos);
    ASSERT_EQ(
        runCli({"--program-dir", dir.path, "--style", "6", "--set", "长=200", "--export", svg})
            .status,
        0);
    EXPECT_NE(readBytes(svg).find("<svg"), std::string::npos);
    EXPECT_NE(readBytes(svg).find("展开尺寸 655 × 240 mm"), std::string::npos);
}

TEST(DriverExport, RefusalsExitWithStatusTwoAndOneLine) {
    CliTempDir dir;
    struct Case {
        std::vector<std::string> args;
        const char* says;
        bool usage;  // bad usage is followed by the usage text
    };
    const std::string pd = dir.path;
    const Case cases[] = {
        {{"--program-dir", pd, "--export", pd + "/no/such/dir/a.dxf"}, "cannot write", false},
        {{"--program-dir", pd, "--export", pd + "/no/such/dir/a.pdf"}, "cannot write", false},
        {{"--program-dir", pd, "--export", pd + "/a.txt"}, "--export takes", true},
        {{"--program-dir", pd, "--export", pd}, "--export takes", true},
        {{"--program-dir", pd, "--export"}, "--export needs", true},
        {{"--program-dir", pd, "--click", "手工", "--click", "不使用卷筒纸", "--set", "横拼数=2",
          "--click", "自动拼版和手工试拼", "--export", pd + "/sheet.dxf"},
         "imposed sheet",
         false},
    };
    for (const Case& c : cases) {
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.status, 2) << c.says;
        EXPECT_EQ(run.out, "") << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        if (!c.usage) {
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(pd + "/sheet.dxf"));
}

}  // namespace
}  // namespace tessavir::testing
