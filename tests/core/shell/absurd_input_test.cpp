// Absurd input across the whole program, as one generated table: every style, layout method,
// imposition mode (manual, by press, by paper) and paper choice, with dimensions, counts, gaps
// and margins from 0 to 10^9, negative sizes (pasted, and through the spinner arrows) and empty
// fields. Whatever the input, each step returns, nothing shown reads as a NaN or an infinity,
// and what is drawn stays bounded.
//
// The bounds are generous limits that only a hang or a runaway would break, not timings:
//   - each step (a field change, a click, an automatic search) returns within 120 s;
//   - a canvas holds at most 410 000 drawing operations (the copies on a sheet stop at 400 000,
//     kMaxSheetOps, and the frame and the last copy come on top);
//   - a text shown is at most 400 characters (the longest number the program writes).
// In the modes by press and by paper the button runs the automatic search, which the table
// takes through the same bounds.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "../support/main_window_test.h"

namespace tessavir::testing {
namespace {

constexpr auto kStepBound = std::chrono::seconds(120);
constexpr size_t kMaxOps = 410000;
constexpr size_t kMaxText = 400;

const std::vector<std::string> kValues = {"0", "1", "1000", "1000000", "1000000000", "", "-5"};
const std::vector<std::string> kSizeFields = {"长",   "宽",   "高",   "插舌",   "内舌",
                                              "粘位", "锁舌", "底高", "展开长", "展开宽"};
const std::vector<std::string> kLayoutFields = {"横拼数", "竖拼数", "横间距",
                                                "竖间距", "咬口",   "修边"};

struct Mode {
    const char* radio;
    const char* method;  // clicked after the button in manual mode; null otherwise
};
const Mode kModes[] = {{"手工", "拼法1"}, {"手工", "拼法2"},     {"手工", "拼法3"},
                       {"手工", "拼法4"}, {"按印刷机", nullptr}, {"按纸张", nullptr}};

bool containsNonNumber(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

struct AbsurdInput : MainWindowTest {
    std::string scenario;

    AbsurdInput() { prepareProgramFiles(window.files, window.settings); }

    bool usable(const std::string& name) {
        for (const Control* c = window.form.find(name); c;
             c = c->parent.empty() ? nullptr : window.form.find(c->parent))
            if (!c->visible || !c->enabled) return false;
        return window.form.find(name) != nullptr;
    }

    // Runs one step of the user and holds it to the bounds.
    template <typename Step>
    void step(const std::string& what, Step run) {
        const auto start = std::chrono::steady_clock::now();
        run();
        EXPECT_LT(std::chrono::steady_clock::now() - start, kStepBound) << scenario << ": " << what;
    }

    void checkShown(const std::string& after) {
        for (const Control& c : window.form.controls()) {
            std::vector<std::string> texts = c.items;
            texts.push_back(c.text);
            texts.push_back(c.caption);
            for (const std::string& t : texts) {
                EXPECT_FALSE(containsNonNumber(t))
                    << scenario << ", after " << after << ": " << c.name << " shows " << t;
                EXPECT_LE(t.size(), kMaxText) << scenario << ", after " << after << ": " << c.name;
            }
        }
        for (const Canvas* canvas :
             {&window.areaCanvas, &window.sheetCanvas, &window.plateCanvas}) {
            EXPECT_LE(canvas->ops().size(), kMaxOps) << scenario << ", after " << after;
            for (const CanvasOp& op : canvas->ops())
                EXPECT_FALSE(containsNonNumber(op.text))
                    << scenario << ", after " << after << ": drawn text " << op.text;
        }
    }

    // A click, and what it shows afterwards.
    void clickIfUsable(const std::string& name) {
        if (!usable(name)) return;
        step("click " + name, [&] { click(name); });
        checkShown("click " + name);
    }

    void pasteIfUsable(const std::string& name, const std::string& value) {
        if (usable(name)) step(name + "=" + value, [&] { paste(name, value); });
    }
};

// 13 styles x 11 mode, method and paper choices x 3 pairs of values. The pairs turn with the
// style and the choice, so that over the table every value meets every other, in the sizes and
// in the counts, gaps and margins.
TEST_F(AbsurdInput, NoStepHangsShowsANonNumberOrDrawsWithoutBound) {
    window.initialise();
    const size_t valueCount = kValues.size();
    size_t row = 0;
    for (int style = 0; style < kStyleCount; ++style) {
        for (const Mode& mode : kModes) {
            for (const bool sheetPaper : {false, true}) {
                if (sheetPaper && std::string(mode.radio) == "按纸张") continue;  // roll only
                for (int pair = 0; pair < 3; ++pair, ++row) {
                    const std::string& size = kValues[row % valueCount];
                    const std::string& layout = kValues[(row / valueCount + row) % valueCount];
                    scenario = "style " + std::to_string(style) + ", " + mode.radio + " " +
                               (mode.method ? mode.method : "") +
                               (sheetPaper ? ", sheet" : ", roll") + ", sizes " + size +
                               ", layout " + layout;
                    step("style", [&] { choose(style); });
                    clickIfUsable(mode.radio);
                    if (sheetPaper != window.checked("不使用卷筒纸")) clickIfUsable("不使用卷筒纸");
                    for (const std::string& field : kSizeFields) pasteIfUsable(field, size);
                    for (const std::string& field : kLayoutFields) pasteIfUsable(field, layout);
                    if (std::string(mode.radio) == "手工") {
                        pasteIfUsable("卷筒宽", layout);
                        pasteIfUsable("卷筒长", layout);
                    }
                    checkShown("the fields");
                    clickIfUsable("自动拼版和手工试拼");
                    if (mode.method) clickIfUsable(mode.method);
                    clickIfUsable("两片接");  // the joint redoes the layout in two pieces
                    if (usable("版2")) clickIfUsable("版2");
                    clickIfUsable("两片接");
                }
            }
        }
    }
}

// The spinner arrows of the flat sizes pressed down at 0, where they stop, and at 10^9, in every
// mode.
TEST_F(AbsurdInput, SpinnersAtTheEndsOfTheFlatSizes) {
    window.initialise();
    for (const int style : {8, 10, 11, 12}) {
        for (const Mode& mode : kModes) {
            scenario = "style " + std::to_string(style) + ", " + mode.radio + " " +
                       (mode.method ? mode.method : "");
            step("style", [&] { choose(style); });
            clickIfUsable(mode.radio);
            pasteIfUsable("展开长", "0");
            pasteIfUsable("展开宽", "1000000000");
            for (int press = 0; press < 3; ++press) {
                step("down", [&] { window.spin("展开长", -1); });
                step("down", [&] { window.spin("展开宽", -1); });
            }
            checkShown("the spinners");
            for (const std::string& field : kLayoutFields) pasteIfUsable(field, "1000");
            clickIfUsable("自动拼版和手工试拼");
            if (mode.method) clickIfUsable(mode.method);
        }
    }
}

}  // namespace
}  // namespace tessavir::testing
