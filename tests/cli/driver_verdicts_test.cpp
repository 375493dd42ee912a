// Through the driver, end to end: every result comes with its verdict (no press, no paper, a
// roll width too narrow, a layout of no size), the typed roll width is counted, sizes stay above
// zero, and the sheet drawing keeps inside its frame with labels that can be read.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace tessavir::testing {
namespace {

// Each run asks for the canvas output besides the control values, so the tests can check what is
// drawn as well as what is filled in. manual builds the actions for a trial layout, areaTexts
// picks the drawn texts of 画板1 out of the output with a regular expression, and redNotes keeps the
// red ones, which carry the verdicts. Loops over cases make a new directory each time, so nothing
// stored by one case reaches the next.
std::vector<std::string> in(const CliTempDir& dir, std::vector<std::string> actions) {
    actions.insert(actions.begin(), {"--program-dir", dir.path, "--canvas"});
    return actions;
}

// One drawn text: its position in canvas units and its colour as lowercase #rrggbb, as captured
// from the output.
struct TextOp {
    int x, y;
    std::string text, color;
};

// The texts drawn on 画板1 (the part of the canvas output before the sheet canvas 画板).
std::vector<TextOp> areaTexts(const std::string& json) {
    const size_t start = json.find("\"画板1\": [");
    // The quote straight after 画板 keeps this marker from matching 画板1. Both markers are needed to
    // cut the section out; if either is absent the result is empty.
    const size_t end = json.find("\"画板\": {\"left\"");
    std::vector<TextOp> out;
    if (start == std::string::npos || end == std::string::npos) return out;
    const std::string area = json.substr(start, end - start);
    // The pattern depends on the exact key order and spacing of the output, so a change of that
    // format must be made here too. Coordinates may be negative. The regex is static because
    // compiling it on each call is slow.
    static const std::regex text(
        R"re(\{"op": "text", "at": \[(-?\d+), (-?\d+)\], "text": "([^"]*)", "color": "(#[0-9a-f]{6})")re");
    for (std::sregex_iterator it(area.begin(), area.end(), text), last; it != last; ++it)
        out.push_back({std::stoi((*it)[1]), std::stoi((*it)[2]), (*it)[3], (*it)[4]});
    return out;
}

// Notes keep their drawing order, and the tests compare whole lists, so the paper note has to come
// before the press note.
std::vector<std::string> redNotes(const std::string& json) {
    std::vector<std::string> out;
    for (const TextOp& op : areaTexts(json))
        if (op.color == "#ff0000") out.push_back(op.text);
    return out;
}

// Holds no counts; manual adds them, since they differ from case to case.
const std::vector<std::string> kManual = {"--click", "手工", "--style", "0"};

std::vector<std::string> manual(const std::string& across, const std::string& down,
                                std::vector<std::string> more = {}) {
    std::vector<std::string> a = kManual;
    a.insert(a.end(), {"--set", "横拼数=" + across, "--set", "竖拼数=" + down, "--click",
                       "自动拼版和手工试拼"});
    // The extra actions follow the trial click, so they act on a layout that already exists, as
    // when the method or the paper kind is changed afterwards.
    a.insert(a.end(), more.begin(), more.end());
    return a;
}

TEST(DriverVerdicts, NothingFitsAndTheCanvasSaysSo) {
    struct Case {
        const char* name;
        std::vector<std::string> actions;
        std::vector<std::string> notes;
        size_t messages;
    };
    const Case cases[] = {
        // Method 1 prices fast: no message box, the note all the same.
        {"no press", manual("5", "2"), {"没有合适的印刷机"}, 0},
        {"no press, method 2", manual("5", "2", {"--click", "拼法2"}), {"没有合适的印刷机"}, 0},
        {"no roll", manual("9", "9"), {"没有合适的卷筒纸", "没有合适的印刷机"}, 0},
        {"no sheet paper",
         manual("5", "5", {"--click", "不使用卷筒纸"}),
         {"没有合适的纸张", "没有合适的印刷机"},
         0},
        {"all fits", manual("1", "1"), {}, 0},
    };
    for (const Case& c : cases) {
        CliTempDir dir;
        const CliRun run = runCli(in(dir, c.actions));
        ASSERT_EQ(run.status, 0) << c.name << run.err;
        // An exact comparison: a missing, additional or reordered note fails, and the last case
        // demands that there be none.
        EXPECT_EQ(redNotes(run.out), c.notes) << c.name;
        EXPECT_EQ(messageTexts(run.out).size(), c.messages) << c.name;
    }
}

TEST(DriverVerdicts, TheTypedRollWidthIsCounted) {
    struct Case {
        const char* typed;
        const char* length;
        const char* copies;
        const char* utilization;
        std::vector<std::string> notes;
    };
    // The layout holds one copy. A width of 1000 gives a sheet with two copies, while 300 is too
    // narrow: the results go blank, but the typed width stays in its field.
    const Case cases[] = {
        {"1000", "576", "2", "43.9", {}},
        {"300", "", "", "", {"卷筒宽放不下拼版"}},
    };
    for (const Case& c : cases) {
        CliTempDir dir;
        const CliRun run =
            runCli(in(dir, manual("1", "1", {"--type", std::string("卷筒宽=") + c.typed})));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(controlValue(run.out, "卷筒宽"), c.typed);
        EXPECT_EQ(controlValue(run.out, "卷筒长"), c.length) << c.typed;
        EXPECT_EQ(controlValue(run.out, "总拼数"), c.copies) << c.typed;
        EXPECT_EQ(controlValue(run.out, "纸张利用率"), c.utilization) << c.typed;
        EXPECT_EQ(redNotes(run.out), c.notes) << c.typed;
    }
}

TEST(DriverVerdicts, NoSizeGivesNoResultAndArrowsStopAboveZero) {
    CliTempDir dir;
    const std::vector<std::string> card = {"--style", "8",        "--set",   "展开长=90",
                                           "--set",   "展开宽=2", "--click", "手工"};
    std::vector<std::string> arrows = card;
    // Three steps down from 2: the first reaches 1 and the other two must leave it there.
    for (int i = 0; i < 3; ++i) arrows.insert(arrows.end(), {"--spin", "展开宽=down"});
    arrows.insert(arrows.end(), {"--click", "自动拼版和手工试拼"});
    CliRun run = runCli(in(dir, arrows));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(controlValue(run.out, "展开宽"), "1");
    EXPECT_EQ(controlValue(run.out, "拼后宽"), "21");

    std::vector<std::string> negative = card;
    // --set can put in a value that the arrows would not reach, so the layout itself has to refuse
    // it.
    negative.insert(negative.end(), {"--set", "展开宽=-5", "--click", "自动拼版和手工试拼"});
    run = runCli(in(dir, negative));
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* name : {"拼后长", "拼后宽", "拼后总拼数", "卷筒宽", "总拼数", "纸张利用率"})
        EXPECT_EQ(controlValue(run.out, name), "") << name;
    // The size note stands alone; no paper or press note is added for a layout that was never
    // made.
    EXPECT_EQ(redNotes(run.out), std::vector<std::string>{"尺寸为0或负数，不能拼版"});
}

TEST(DriverVerdicts, HugeCountsStayInsideTheFrame) {
    CliTempDir dir;
    const CliRun run = runCli(in(dir, manual("99999", "5000")));
    ASSERT_EQ(run.status, 0) << run.err;
    // 99999 × 5000 = 499995000, which still fits a 32-bit int.
    EXPECT_EQ(controlValue(run.out, "拼后总拼数"), "499995000");
    EXPECT_NE(run.out.find("\"shown\": {\"left\": 60, \"top\": 56, \"width\": 599, "
                           "\"height\": 600}"),
              std::string::npos);
    // The paper's outline and cut lines (orange shapes on 画板1) stay within the frame.
    const size_t start = run.out.find("\"画板1\": [");
    const size_t end = run.out.find("\"画板\": {\"left\"");
    ASSERT_NE(start, std::string::npos);
    const std::string area = run.out.substr(start, end - start);
    static const std::regex shape(
        R"re(\{"op": "(line|rect)", "from": \[(-?\d+), (-?\d+)\], "to": \[(-?\d+), (-?\d+)\], "pen": "#ff8000")re");
    int shapes = 0;
    for (std::sregex_iterator it(area.begin(), area.end(), shape), last; it != last; ++it) {
        const int x1 = std::stoi((*it)[2]), y1 = std::stoi((*it)[3]);
        const int x2 = std::stoi((*it)[4]), y2 = std::stoi((*it)[5]);
        // A roll mark runs level from the frame's left edge at 60 out to 40. It lies outside on
        // purpose and would fail the range check below.
        const bool tick = x2 == 40 && x1 == 60 && y1 == y2;  // roll marks beside the frame
        if (tick) continue;
        ++shapes;
        // The frame spans 600 units each way: 60 to 660 across and 55 to 655 down, edges included.
        for (const int x : {x1, x2}) EXPECT_TRUE(x >= 60 && x <= 660) << x;
        for (const int y : {y1, y2}) EXPECT_TRUE(y >= 55 && y <= 655) << y;
    }
    // If the pattern matched nothing, the loop would check nothing and still pass; this makes sure
    // shapes were seen.
    EXPECT_GT(shapes, 0);
}

TEST(DriverVerdicts, RulerLabelsAndTheScaleCaption) {
    CliTempDir dir;
    const CliRun run = runCli(in(dir, manual("1", "1")));
    ASSERT_EQ(run.status, 0) << run.err;
    // Both start false, so a label that is not drawn at all fails like one in the wrong place.
    bool caption = false, hundred = false;
    for (const TextOp& op : areaTexts(run.out)) {
        if (op.text == "100mm") caption = op.x == 385 && op.y == 12;
        // The limit of 60, the frame's left edge, picks the label beside the frame and leaves out
        // a "100" drawn further right.
        if (op.text == "100" && op.x < 60) hundred = op.x == 34;  // ends where "90" ends
    }
    EXPECT_TRUE(caption);
    EXPECT_TRUE(hundred);
}

TEST(DriverVerdicts, TheAboutWindowShowsTheVersion) {
    CliTempDir dir;
    const CliRun run = runCli({"--program-dir", dir.path, "--click", "关于"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Any major and minor number is accepted, so a new version does not break the test.
    EXPECT_TRUE(std::regex_search(run.out, std::regex("版本 [0-9]+\\.[0-9]+"))) << run.out;
}

}  // namespace
}  // namespace tessavir::testing
