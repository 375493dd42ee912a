// Layout methods 2 to 4 and the two-piece joint through the driver, end to end: the imposed
// sheets, the plates and the composite canvas, the preview window and hidden methods.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_runner.h"

namespace tessavir::testing {
namespace {

// Puts the program directory ahead of the other arguments, so a run works on the test's own
// temporary directory. The list is taken by value, so the caller's copy can be used again.
std::vector<std::string> in(const CliTempDir& dir, std::vector<std::string> actions) {
    actions.insert(actions.begin(), {"--program-dir", dir.path});
    return actions;
}

// Manual mode, a style, the counts, the trial (method 1), then the method's radio.
std::vector<std::string> grid(const std::string& style, const std::string& method) {
    // The arguments run in order: the counts have to be in place before the trial button is
    // clicked, and the method's radio comes last, acting on a sheet already imposed at 2 × 2.
    return {"--style",  style,   "--click",  "手工",    "--set",
            "横拼数=2", "--set", "竖拼数=2", "--click", "自动拼版和手工试拼",
            "--click",  method};
}

// Whatever is in `before` runs first, so a style or a field value is set when the joint is
// switched on. `method` is any radio to click afterwards, a plate such as 版2 as well as a layout
// method; empty adds no click and leaves the choice the joint itself makes.
std::vector<std::string> joint(std::vector<std::string> before, const std::string& method) {
    for (const char* a : {"--click", "手工", "--click", "两片接"}) before.push_back(a);
    if (!method.empty()) before.insert(before.end(), {"--click", method});
    return before;
}

// Sizes are compared as the exact text of the controls. The other pair is "0" when both pieces
// share one sheet; with separate plates it holds the plate not selected, so the rows for plate 1
// and plate 2 of the lock bottom mirror each other: 305 × 346 with 301 × 255, then the reverse.
struct SheetCase {
    const char* name;
    std::vector<std::string> actions;
    std::string length, width, otherLength, otherWidth;
};

TEST(DriverMethods, ImposedSheets) {
    const std::vector<std::string> handle = {"--style", "4", "--set", "锁舌=60"};
    const SheetCase cases[] = {
        {"reverse tuck, method 2", grid("0", "拼法2"), "1132", "806", "0", "0"},
        {"straight tuck, method 2", grid("1", "拼法2"), "1132", "711", "0", "0"},
        {"straight tuck, method 3", grid("1", "拼法3"), "1237", "671", "0", "0"},
        {"straight tuck, method 4", grid("1", "拼法4"), "1132", "806", "0", "0"},
        {"lock bottom, method 2", grid("2", "拼法2"), "1132", "591", "0", "0"},
        {"lock bottom, method 3", grid("2", "拼法3"), "1237", "551", "0", "0"},
        {"lock bottom, method 4", grid("2", "拼法4"), "1132", "686", "0", "0"},
        {"lock bottom pieces stacked", joint({}, "拼法2"), "305", "587", "0", "0"},
        {"lock bottom pieces interlocked", joint({}, "拼法3"), "502", "350", "0", "0"},
        {"lock bottom plate 1", joint({}, ""), "305", "346", "301", "255"},
        {"lock bottom plate 2", joint({}, "版2"), "301", "255", "305", "346"},
        {"handle box pieces stacked", joint(handle, "拼法2"), "305", "532", "0", "0"},
        {"handle box pieces interlocked", joint(handle, "拼法3"), "356", "472", "0", "0"},
        {"handle-lock pieces interlocked", joint({"--style", "5"}, "拼法3"), "356", "587", "0",
         "0"},
        {"handle-lock plate 2", joint({"--style", "5"}, "版2"), "305", "331", "305", "346"},
    };
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new directory for each case keeps settings stored by one run out of the next.
        CliTempDir dir;
        const CliRun run = runCli(in(dir, c.actions));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(controlValue(run.out, "拼后长"), c.length);
        EXPECT_EQ(controlValue(run.out, "拼后宽"), c.width);
        EXPECT_EQ(controlValue(run.out, "拼后长1"), c.otherLength);
        EXPECT_EQ(controlValue(run.out, "拼后宽1"), c.otherWidth);
        // Only checked for being filled in; the sizes above carry the exact expectations.
        EXPECT_NE(controlValue(run.out, "纸张利用率"), "");
    }
}

TEST(DriverMethods, PlatesComposeSideBySideAndThePreviewShowsThem) {
    CliTempDir dir;
    std::vector<std::string> actions = joint({"--canvas"}, "");
    actions.insert(actions.end(), {"--click", "两版预览", "--close"});
    const CliRun run = runCli(in(dir, actions));
    ASSERT_EQ(run.status, 0) << run.err;
    // Cutting the output here makes the lookups of 画板3 start at the canvases, not at an earlier
    // mention of the name. If the section is absent, substr throws and the test fails.
    const std::string canvases = run.out.substr(run.out.find("\"canvas\": {"));
    EXPECT_EQ(controlValue(canvases, "画板3", "width"), "370");
    EXPECT_EQ(controlValue(canvases, "画板3", "height"), "207");
    // The other plate fitted to roll paper.
    EXPECT_NE(controlValue(run.out, "卷筒宽1"), "0");
    EXPECT_NE(controlValue(run.out, "总拼数1"), "0");
    EXPECT_NE(run.out.find("\"window\": \"PlatePreviewWindow\""), std::string::npos);
}

TEST(DriverMethods, JointSwitchesToMethodOneAndHidesMethodFour) {
    CliTempDir dir;
    // Method 3 is chosen before the joint goes on, so the checks below show the joint itself
    // moving the choice to method 1. The length 305 is that of plate 1 in the table above.
    const std::vector<std::string> third = {"--click", "手工", "--click", "自动拼版和手工试拼",
                                            "--click", "拼法3"};
    CliRun run = runCli(in(dir, joint(third, "")));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(controlValue(run.out, "拼法1", "checked"), "true");
    EXPECT_EQ(controlValue(run.out, "拼法3", "checked"), "false");
    EXPECT_EQ(controlValue(run.out, "拼法4", "visible"), "false");
    EXPECT_EQ(controlValue(run.out, "两版预览", "visible"), "true");
    EXPECT_EQ(controlValue(run.out, "拼后长"), "305");

    // A hidden radio cannot be clicked: the run ends with the usage status and prints no state.
    run = runCli(in(dir, joint({}, "拼法4")));
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty());
}

}  // namespace
}  // namespace tessavir::testing
