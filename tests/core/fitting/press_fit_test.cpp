// The press fit: flags for other programs, the suggestion on the canvas, the structure notes and
// the error that only an exact, interactive imposition shows.

#include "core/fitting/press_fit.h"

#include <gtest/gtest.h>

#include "../support/field_steps.h"
#include "core/shell/press_step.h"
#include "fitting_fixture.h"

namespace tessavir {
namespace {

// Sets up a window with an imposed sheet, runs fitPress and reads back what it leaves behind: one
// fit flag per press class in the settings, the suggestion drawn on the canvas, two working fields
// and the messages of the platform. flags() joins the flags in the order of kPressClasses, so
// 01100 means that the second and third class take the sheet. suggestion() looks up the last text
// at its spot, the one on top when several are drawn there. The loops that call fitPress clear the
// canvas first, so a text from an earlier case cannot pass for a new one.
struct PressFit : testing::FittingWindow {
    std::string flags() {
        std::string out;
        for (PressClass c : kPressClasses) out += settingOf("拼版", pressFitFlagKey(c));
        return out;
    }
    const CanvasOp* suggestion() const { return lastTextAt(545, 15); }
};

TEST_F(PressFit, SmallestFittingClassIsSuggested) {
    struct Case {
        const char* length;
        const char* width;
        std::string flags;
        const char* suggestion;
        const char* number;
        const char* area;
    };
    // The area belongs to the press, not to the sheet: 740 × 520 = 384800 for 四开机. The sheet of
    // 750 x 300 covers less than that and is still refused there, because each side is held
    // against its own limit; the choice then moves on to 对开机 with 748800.
    const Case cases[] = {
        {"700", "500", "11100", "建议四开机印刷", "1", "384800"},
        {"520", "740", "11100", "建议四开机印刷", "1", "384800"},  // long side against long side
        {"740", "520", "11100", "建议四开机印刷", "1", "384800"},  // the limit itself fits
        {"750", "300", "01100", "建议对开机印刷", "2", "748800"},  // longer than 四开机 allows
        {"1100", "700", "00100", "建议全开机印刷", "3", "1516800"},
    };
    for (const Case& c : cases) {
        window.areaCanvas.clear();
        set("建议机器印刷编辑框", "");
        sheet(c.length, c.width);
        fitPress(window);
        EXPECT_EQ(flags(), c.flags) << c.length << " x " << c.width;
        ASSERT_NE(suggestion(), nullptr) << c.length;
        EXPECT_EQ(suggestion()->text, c.suggestion);
        EXPECT_EQ(suggestion()->pen, kBlack);
        EXPECT_EQ(suggestion()->fontSize, 9);
        EXPECT_EQ(suggestion()->angle, 0);
        EXPECT_EQ(text("建议机器印刷编辑框"), c.number);
        EXPECT_EQ(text("大于拼后面积的印刷机面积"), c.area);
        EXPECT_TRUE(platform.messages.empty());
    }
}

// Both fields are filled beforehand with the values of a 对开机 suggestion. That way the last two
// checks can tell fields left alone from fields cleared or overwritten when no class fits.
TEST_F(PressFit, TooLargeForEveryPressInExactMode) {
    set("建议机器印刷编辑框", "2");
    set("大于拼后面积的印刷机面积", "748800");
    sheet("2000", "1000");
    fitPress(window);
    EXPECT_EQ(flags(), "00000");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "错误");
    EXPECT_EQ(platform.messages[0].text, "拼版尺寸超过最大印刷范围，请重新选择合适的拼版方式！");
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Error);
    ASSERT_NE(suggestion(), nullptr);
    EXPECT_EQ(suggestion()->text, "没有合适的印刷机");
    EXPECT_EQ(suggestion()->pen, kRed);
    // The working fields keep what the caller left there.
    EXPECT_EQ(text("建议机器印刷编辑框"), "2");
    EXPECT_EQ(text("大于拼后面积的印刷机面积"), "748800");
}

TEST_F(PressFit, TooLargeSaysSoOnTheCanvasInEveryModeTheMessageOnlyInExactMode) {
    sheet("2000", "1000");
    struct Case {
        const char* pricing;
        bool searchRunning;
        bool typingRollWidth;
    };
    // Each row breaks one condition for the message: fast pricing, a running search, or a roll
    // width still being typed. The red text and the zero flags must come out the same in all
    // three.
    const Case cases[] = {{"快速", false, false}, {"精确", true, false}, {"精确", false, true}};
    for (const Case& c : cases) {
        window.areaCanvas.clear();
        setting("计价模式", "计价", c.pricing);
        window.searchRunning = c.searchRunning;
        if (c.typingRollWidth) window.rollWidthBeingTyped = "1000";
        fitPress(window);
        // The typed width is set only when a row asks for it, unlike searchRunning, which every
        // row assigns. It has to be taken back here or it would stay on for a row added after this
        // one.
        window.rollWidthBeingTyped.reset();
        EXPECT_TRUE(platform.messages.empty()) << c.pricing;
        ASSERT_NE(suggestion(), nullptr) << c.pricing;
        EXPECT_EQ(suggestion()->text, "没有合适的印刷机");
        EXPECT_EQ(suggestion()->pen, kRed);
        EXPECT_EQ(flags(), "00000");
    }
}

// The custom class gets 1040 x 720, which is 748800 and so equal to the area of 对开机. A tie goes to
// the class that comes later: both texts are drawn, the custom one over the other, and the number
// ends as 4.
TEST_F(PressFit, LaterClassOfEqualAreaEndsOnTop) {
    setting("印刷尺寸范围", "自定义1", "海德堡");
    setting("印刷尺寸范围", "自定义1最大长", "1040");
    setting("印刷尺寸范围", "自定义1最大宽", "720");
    sheet("1000", "700");
    fitPress(window);
    std::vector<std::string> drawn;
    // Collects the texts at that spot in drawing order, since suggestion() would show only the
    // topmost and hide that the first was drawn as well.
    for (const CanvasOp* op : texts())
        if (op->x1 == 545 && op->y1 == 15) drawn.push_back(op->text);
    EXPECT_EQ(drawn, (std::vector<std::string>{"建议对开机印刷", "建议海德堡印刷"}));
    EXPECT_EQ(text("建议机器印刷编辑框"), "4");
    EXPECT_EQ(flags(), "01110");
}

// Only the limit loses its decimals. A sheet of 740.5 cut down to 740 would fit, and so would a
// limit kept at 740.9; the first flag is 0 only if the limit is cut and the sheet is not.
TEST_F(PressFit, SizesAreTakenAsWholeNumbers) {
    // "740.9" reads as 740, so a sheet 740.5 long no longer fits 四开机.
    setting("印刷尺寸范围", "四开机最大长", "740.9");
    sheet("740.5", "500");
    fitPress(window);
    EXPECT_EQ(flags(), "01100");
    // Within the tolerance the limit still holds.
    sheet("740.00000001", "500");
    fitPress(window);
    EXPECT_EQ(flags(), "11100");
}

TEST_F(PressFit, StructureNotes) {
    struct Case {
        BoxStyle style;
        const char* method;
        bool twoPiece;
        const char* down;
        const char* note;
    };
    // The note on the changed structure needs all of these together: one of the two styles, method
    // 1, a single piece and more than one row. The note on the grain needs TuckTopLockBottom,
    // method 3 and two pieces. Each row without a note departs from one of these combinations in a
    // single condition.
    const Case cases[] = {
        {BoxStyle::StraightTuck, "拼法1", false, "2", "注意已经改变盒形结构"},
        {BoxStyle::TuckTopLockBottom, "拼法1", false, "3", "注意已经改变盒形结构"},
        {BoxStyle::StraightTuck, "拼法1", false, "1", nullptr},
        {BoxStyle::StraightTuck, "拼法1", true, "2", nullptr},
        {BoxStyle::StraightTuck, "拼法2", false, "2", nullptr},
        {BoxStyle::ReverseTuck, "拼法1", false, "2", nullptr},
        {BoxStyle::TuckTopLockBottom, "拼法3", true, "1", "注意两片的纸纹方向不同"},
        {BoxStyle::TuckTopLockBottom, "拼法3", false, "1", nullptr},
        {BoxStyle::HandleLockBox, "拼法3", true, "1", nullptr},
    };
    for (const Case& c : cases) {
        // Needed above all by the rows that expect no note, which would otherwise find the one
        // drawn for the row before.
        window.areaCanvas.clear();
        window.style = c.style;
        // Sets all four boxes, not just the wanted one, so that the method of the previous row
        // does not stay checked beside it.
        for (const char* m : {"拼法1", "拼法2", "拼法3", "拼法4"})
            check(m, std::string(m) == c.method);
        check("两片接", c.twoPiece);
        set("竖拼数", c.down);
        sheet("700", "500");
        fitPress(window);
        const CanvasOp* note = lastTextAt(545, 32);
        if (!c.note) {
            EXPECT_EQ(note, nullptr) << static_cast<int>(c.style) << c.method << c.down;
            continue;
        }
        ASSERT_NE(note, nullptr) << static_cast<int>(c.style) << c.method << c.down;
        EXPECT_EQ(note->text, c.note);
        EXPECT_EQ(note->pen, kRed);
    }
}

// One unusable side is enough to shut a class out: 四开机 loses only its length and 对开机 only its
// width. The text abc counts no more than an empty one.
TEST_F(PressFit, MissingOrBrokenRangesNeverFit) {
    for (const char* key : {"四开机最大长", "对开机最大宽", "全开机最大长"})
        setting("印刷尺寸范围", key, "");
    setting("印刷尺寸范围", "全开机最大宽", "abc");
    sheet("100", "100");
    fitPress(window);
    EXPECT_EQ(flags(), "00000");
    EXPECT_EQ(platform.messages.size(), 1u);
    // An empty imposed sheet fits even a class without sizes.
    sheet("", "");
    fitPress(window);
    EXPECT_EQ(flags(), "11111");
}

// The reference data is asked for again after each change of a setting and has to follow it. Fast
// pricing also switches the fitting messages off, which the earlier canvas test relies on.
TEST_F(PressFit, PricingModeAndAutoClassSettings) {
    EXPECT_EQ(window.referenceData().pricing, PricingMode::Exact);
    EXPECT_TRUE(fittingMessagesAllowed(window));
    setting("计价模式", "计价", "快速");
    EXPECT_EQ(window.referenceData().pricing, PricingMode::Fast);
    EXPECT_FALSE(fittingMessagesAllowed(window));
    EXPECT_TRUE(structureChangeAllowed(window.referenceData()));
    setting("计价模式", "改变结构", "不允许");
    EXPECT_FALSE(structureChangeAllowed(window.referenceData()));

    // The value is compared as text: 00 stands for the first class, while 0 chooses none. Reading
    // it as a number would make the two the same.
    const std::pair<const char*, std::optional<PressClass>> autos[] = {
        {"00", PressClass::Quarter}, {"1", PressClass::Half},    {"2", PressClass::Full},
        {"3", PressClass::CustomA},  {"4", PressClass::CustomB}, {"0", std::nullopt},
        {"5", std::nullopt},         {"", std::nullopt},
    };
    for (const auto& [value, expected] : autos) {
        setting("印刷尺寸范围", "自动拼版", value);
        EXPECT_EQ(window.referenceData().autoPressClass, expected) << value;
    }
}

}  // namespace
}  // namespace tessavir
