// What a layout on the main window says when it has no press, no paper or no size, the roll
// width typed by hand, and the sheet kept inside the frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../imposition/imposition_window.h"
#include "../support/canvas_ops.h"
#include "core/fitting/frame_clip.h"

namespace tessavir {
namespace {

struct LayoutVerdicts : testing::ImpositionWindow {
    std::vector<std::string> redNotes() const {
        std::vector<std::string> out;
        for (const CanvasOp* op : testing::textsOn(window.areaCanvas))
            if (op->pen == kRed) out.push_back(op->text);
        return out;
    }
    const CanvasOp* noteAt(int x, int y) const {
        return testing::lastTextAt(window.areaCanvas, x, y);
    }
    void settingTo(const std::string& section, const std::string& key, const std::string& value) {
        window.settings.write(section, key, value);
    }
};

using Notes = std::vector<std::string>;

TEST_F(LayoutVerdicts, NoPressIsSaidInEveryPricingModeAndInTheSearchsResult) {
    // Method 1 switches to fast pricing: no message, but the note all the same.
    manualTrial(0, "5", "2");
    EXPECT_EQ(text("拼后长"), "2815");
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(redNotes(), Notes{"没有合适的印刷机"});
    ASSERT_NE(noteAt(545, 15), nullptr);
    EXPECT_EQ(noteAt(545, 15)->text, "没有合适的印刷机");

    // Exact pricing: the message as before, and the note.
    settingTo("计价模式", "计价", "精确");
    click("拼法2");
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(redNotes(), Notes{"没有合适的印刷机"});
}

TEST_F(LayoutVerdicts, NoPaperAndNoRollAreSaidBesideTheFrame) {
    struct Case {
        bool sheetPaper;
        const char* note;
    };
    const Case cases[] = {{true, "没有合适的纸张"}, {false, "没有合适的卷筒纸"}};
    for (const Case& c : cases) {
        click("手工");
        choose(0);
        if (control("不使用卷筒纸").checked != c.sheetPaper) click("不使用卷筒纸");
        paste("横拼数", "9");
        paste("竖拼数", "9");
        click("自动拼版和手工试拼");
        EXPECT_EQ(text("卷筒宽"), "") << c.note;
        EXPECT_EQ(text("纸张利用率"), "") << c.note;
        const CanvasOp* note = noteAt(60, 32);
        ASSERT_NE(note, nullptr) << c.note;
        EXPECT_EQ(note->text, c.note);
        EXPECT_EQ(note->pen, kRed);
    }
    // A sheet that fits says nothing of its paper.
    paste("横拼数", "1");
    paste("竖拼数", "1");
    EXPECT_EQ(noteAt(60, 32), nullptr);
    EXPECT_NE(text("纸张利用率"), "");
}

TEST_F(LayoutVerdicts, ATypedRollWidthIsCountedAsTheUserTypesIt) {
    manualTrial(0, "1", "1");  // 571 × 410: 410 across the roll, 571 along it
    EXPECT_EQ(text("卷筒宽"), "880");
    EXPECT_EQ(text("总拼数"), "2");
    struct Case {
        std::u32string typed;
        const char* width;
        const char* length;
        const char* copies;
        const char* utilization;
        bool tooNarrow;
    };
    const Case cases[] = {
        {U"1000", "1000", "576", "2", "43.9", false},  // 126300 · 2 / 576 / 1000
        {U"300", "300", "", "", "", true},
        {U"2000", "2000", "576", "4", "43.9", false},
    };
    for (const Case& c : cases) {
        type("卷筒宽", c.typed);
        EXPECT_EQ(text("卷筒宽"), c.width);
        EXPECT_EQ(text("卷筒长"), c.length) << c.width;
        EXPECT_EQ(text("总拼数"), c.copies) << c.width;
        EXPECT_EQ(text("纸张利用率"), c.utilization) << c.width;
        const CanvasOp* note = noteAt(60, 32);
        EXPECT_EQ(note && note->text == "卷筒宽放不下拼版", c.tooNarrow) << c.width;
    }
    EXPECT_TRUE(platform.messages.empty());
    // Typing stores the pair as it always did: the text found on entering, the text typed.
    EXPECT_EQ(setting("卷筒纸尺寸", "卷筒纸尺寸将被替换"), "300");
    EXPECT_EQ(setting("卷筒纸尺寸", "卷筒纸尺寸临时"), "2000");
    click("拼法2");
    EXPECT_EQ(text("卷筒宽"), "880");  // the width chosen is not the one replaced
}

TEST_F(LayoutVerdicts, ALayoutOfNoSizeShowsNoResultAndSaysWhy) {
    click("手工");
    choose(8);
    paste("展开长", "90");
    paste("展开宽", "54");
    click("自动拼版和手工试拼");
    ASSERT_EQ(text("拼后长"), "106");
    for (const char* width : {"0", "-1", "-54"}) {
        paste("展开宽", width);
        click("拼法1");
        for (const char* result :
             {"拼后长", "拼后宽", "拼后总拼数", "卷筒宽", "卷筒长", "总拼数", "纸张利用率"})
            EXPECT_EQ(text(result), "") << width << " " << result;
        EXPECT_EQ(redNotes(), Notes{"尺寸为0或负数，不能拼版"}) << width;
        EXPECT_EQ(window.sheetCanvas.ops().size(), 0u);
        ASSERT_TRUE(window.sheetCanvas.shownArea);
        EXPECT_EQ(window.sheetCanvas.shownArea->width, 0);
    }
    // A negative trim that leaves no sheet.
    paste("展开宽", "54");
    paste("修边", "-60");
    EXPECT_EQ(redNotes(), Notes{"尺寸为0或负数，不能拼版"});
}

TEST_F(LayoutVerdicts, ABoxWithAnEmptyOrZeroSideIsNotImposedNorSearched) {
    struct Case {
        const char* field;
        const char* value;
        const char* mode;
    };
    const Case cases[] = {{"长", "", "手工"},
                          {"宽", "0", "手工"},
                          {"高", "", "按印刷机"},
                          {"长", "0", "按纸张"},
                          {"宽", "-3", "按印刷机"}};
    for (const Case& c : cases) {
        click("手工");
        choose(0);
        paste(c.field, c.value);
        platform.messages.clear();
        click(c.mode);
        click("自动拼版和手工试拼");
        const std::string what = std::string(c.field) + "=" + c.value + " " + c.mode;
        for (const char* result : {"拼后长", "拼后宽", "拼后总拼数", "总拼数", "纸张利用率"})
            EXPECT_EQ(text(result), "") << what << " " << result;
        EXPECT_EQ(redNotes(), Notes{"尺寸为0或负数，不能拼版"}) << what;
        EXPECT_TRUE(control("拼法画板").visible) << what;
        EXPECT_TRUE(control("最终利用率列表框").items.empty()) << what;
        if (std::string(c.mode) == "手工") {
            EXPECT_TRUE(platform.messages.empty()) << what;
        } else {
            ASSERT_EQ(platform.messages.size(), 1u) << what;
            EXPECT_EQ(platform.messages[0].text, "尺寸为0或负数，不能拼版");
        }
    }
    // A flap of 0 is a box without that flap, and is imposed.
    choose(0);
    paste("长", "120");
    paste("宽", "70");
    paste("高", "45");
    paste("锁舌", "0");
    click("按印刷机");
    click("自动拼版和手工试拼");
    EXPECT_FALSE(control("最终利用率列表框").items.empty());
    EXPECT_TRUE(redNotes().empty());
}

TEST_F(LayoutVerdicts, ArrowsAndSteppersNeverTakeASizeToZero) {
    choose(8);
    paste("展开宽", "2");
    for (int i = 0; i < 4; ++i) window.spin("展开宽", -1);
    EXPECT_EQ(text("展开宽"), "1");
    window.spin("展开宽", +1);
    EXPECT_EQ(text("展开宽"), "2");
    // Up and Down in a box field step it as its steppers do.
    choose(2);
    window.spin("长", +1);
    EXPECT_EQ(text("长"), "155");
    paste("长", "7");
    window.spin("长", -1);
    EXPECT_EQ(text("长"), "2");
    window.spin("长", -1);
    EXPECT_EQ(text("长"), "2");
    window.spin("锁舌", +1);  // no steppers: nothing
    EXPECT_EQ(text("锁舌"), "0");
    window.spin("修边", -1);
    EXPECT_EQ(text("修边"), "7");
}

TEST_F(LayoutVerdicts, TheSheetShowsOnlyInsideTheFrame) {
    manualTrial(0, "9", "9");
    ASSERT_TRUE(window.sheetCanvas.shownArea);
    const PixelArea shown = *window.sheetCanvas.shownArea;
    const PixelArea inside = frameInside();
    EXPECT_EQ(std::tie(shown.left, shown.top, shown.width, shown.height),
              std::tie(inside.left, inside.top, inside.width, inside.height));
    EXPECT_GT(window.sheetCanvas.width, 600);  // the sheet itself is larger than the frame
    // A new single-copy view shows its whole canvas again.
    paste("长", "160");
    EXPECT_FALSE(window.sheetCanvas.shownArea);
}

}  // namespace
}  // namespace tessavir
