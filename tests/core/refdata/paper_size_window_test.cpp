// The paper size window: a series at a time, stored when the user moves on or confirms, cut
// sizes derived on demand, and a Ctrl+click that hands a cut to the custom paper window.

#include "core/refdata/paper_size_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "../support/window_user.h"
#include "core/refdata/custom_paper_window.h"

namespace tessavir::testing {
namespace {

// Exercises the paper size window on a copy of the shipped settings: fields are filled, series
// switched, and the numbered keys under 长 and 宽 read back. A series is written when a series
// button is clicked or the window is confirmed, and dropped when the window is closed otherwise.
// The full sheet is stored 5 smaller than shown, so 1092 on screen is 1087 in the settings. open()
// optionally passes the custom paper window that a Ctrl+click fills, and pair() reads one position
// as length x width, giving "x" for an empty one.
struct PaperSizeWindowTest : ShippedWindow<PaperSizeWindow> {
    void open(CustomPaperWindow* customPaper = nullptr) { ShippedWindow::open(customPaper); }
    std::string pair(int position) {
        return window->form.get(cutLengthField(position)).text + "x" +
               window->form.get(cutWidthField(position)).text;
    }
};

TEST_F(PaperSizeWindowTest, OpensOnTheStandardSeriesWithTheRawFullSheet) {
    open();
    EXPECT_EQ(window->form.title, "纸张开度");
    EXPECT_TRUE(window->form.get("正度").checked);
    EXPECT_EQ(pair(0), "1092x787");
    EXPECT_EQ(pair(cutPosition(CutDivision::Half, 1)), "782x543");
    EXPECT_EQ(pair(cutPosition(CutDivision::Eighth, 1)), "391x271");
    EXPECT_EQ(pair(cutPosition(CutDivision::Quarter, 2)), "x");
    // The shipped name of 特规1 is a text of blanks; the others are absent.
    EXPECT_EQ(window->form.get("编辑框5").text, std::string(23, ' '));
    EXPECT_EQ(window->form.get("编辑框6").text, "");
    click("自定义1");
    // 0x0 on screen stands for −5 in the settings; absent keys would show 5x5.
    EXPECT_EQ(pair(0), "0x0");
    EXPECT_EQ(pair(cutPosition(CutDivision::Half, 1)), "x");
}

TEST_F(PaperSizeWindowTest, EachSeriesKeepsItsOwnSizesAcrossSwitches) {
    open();
    pasteInto(*window, "编辑框24", "600");  // 四开 开法1 length of 正度
    click("大度");
    // Clicking 大度 stores the series being left, 正度, under its own key 88. The untouched width 391
    // is written along with the new length.
    EXPECT_EQ(setting("长", "88"), "600");
    EXPECT_EQ(setting("宽", "88"), "391");
    EXPECT_EQ(pair(0), "1194x889");
    EXPECT_EQ(pair(cutPosition(CutDivision::Quarter, 2)), "884x297");
    pasteInto(*window, "编辑框27", "900");  // 四开 开法2 width of 大度, now wider than long
    click("正度");
    // Key 68 held 884x297. With the width pasted as 900 the pair is swapped on storing, so the
    // length becomes 900 and the width 884.
    EXPECT_EQ(setting("长", "68"), "900");
    EXPECT_EQ(setting("宽", "68"), "884");
    // Coming back reads 正度 from the settings again, so the 600 stored on leaving it appears.
    EXPECT_EQ(pair(cutPosition(CutDivision::Quarter, 1)), "600x391");
    click("大度");
    EXPECT_EQ(pair(cutPosition(CutDivision::Quarter, 2)), "900x884");
}

TEST_F(PaperSizeWindowTest, ClickingTheSelectedSeriesSavesAndReloadsIt) {
    open();
    pasteInto(*window, "编辑框1", "700");  // full sheet now narrower than wide
    click("正度");
    // 700x787 comes back long side first from the reload. The settings get both sides less 5: 787
    // − 5 = 782 and 700 − 5 = 695.
    EXPECT_EQ(pair(0), "787x700");
    EXPECT_EQ(setting("长", "95"), "782");
    EXPECT_EQ(setting("宽", "95"), "695");
}

TEST_F(PaperSizeWindowTest, ConfirmStoresSizesAndNamesClosingOtherwiseDiscards) {
    open();
    pasteInto(*window, "编辑框12", "800");
    pasteInto(*window, "编辑框5", "");
    pasteInto(*window, "编辑框6", "特种纸");
    window->closeRequested();
    EXPECT_TRUE(window->closed);
    EXPECT_EQ(setting("长", "94"), "782");
    EXPECT_EQ(setting("印刷纸张", "自定义2"), "");

    // The same edits again, this time confirmed, so the two endings differ in nothing but the
    // button.
    open();
    pasteInto(*window, "编辑框12", "800");
    pasteInto(*window, "编辑框5", "");
    pasteInto(*window, "编辑框6", "特种纸");
    click("正大度确定");
    EXPECT_TRUE(window->closed);
    EXPECT_EQ(setting("长", "94"), "800");
    // An emptied name removes its key, which is why the fallback "none" comes back instead of an
    // empty text.
    EXPECT_EQ(settings.read("印刷纸张", "自定义1", "none"), "none");
    EXPECT_EQ(setting("印刷纸张", "自定义2"), "特种纸");
    open();
    EXPECT_EQ(window->form.get("编辑框5").text, "");
    EXPECT_EQ(window->form.get("编辑框6").text, "特种纸");
}

TEST_F(PaperSizeWindowTest, AutomaticCutSizesFillTheFieldsWithoutStoring) {
    open();
    click("自定义2");
    pasteInto(*window, "编辑框1", "1000");
    pasteInto(*window, "编辑框2", "1000");
    click("自动开度计算");
    // Both sides lose 5 first, giving 995. The fifth is then 995 / 2 by 995 / 3, cut down to
    // 497x331, and the second third is 995 − 497 = 498 by 497.
    EXPECT_EQ(pair(cutPosition(CutDivision::Fifth, 1)), "497x331");
    EXPECT_EQ(pair(cutPosition(CutDivision::Third, 2)), "498x497");
    EXPECT_EQ(settings.read("长", "28", "none"), "none");  // 特规2 五开 开法1
    click("正大度确定");
    EXPECT_EQ(setting("长", "28"), "497");
    EXPECT_EQ(setting("宽", "28"), "331");
    // The full sheet, shown as 1000, is stored as 995.
    EXPECT_EQ(setting("长", "38"), "995");
}

TEST_F(PaperSizeWindowTest, CutFieldsTakeDigitsAndTidyOnLeaving) {
    open();
    // The point, the letter and the minus sign never enter the field, and the leading zero goes,
    // leaving 543.
    typeInto(*window, "编辑框13", U"0a5.4-3");
    EXPECT_EQ(window->form.get("编辑框13").text, "543");
    pasteInto(*window, "编辑框14", "0782");
    EXPECT_EQ(window->form.get("编辑框14").text, "782");
    // Unlike the sizes in the press range window, an emptied cut stays empty, so a cut can be
    // removed.
    pasteInto(*window, "编辑框14", "");
    EXPECT_EQ(window->form.get("编辑框14").text, "");
    typeInto(*window, "编辑框5", U"A.b");  // names take any text
    EXPECT_EQ(window->form.get("编辑框5").text, "A.b");
}

TEST_F(PaperSizeWindowTest, CtrlClickHandsTheCutToTheOpenCustomPaperWindow) {
    CustomPaperWindow custom(platform, settings);
    struct Case {
        const char* field;
        KeyState keys;
        const char* expected;  // custom paper afterwards; empty: nothing handed over
    };
    // The first key must be held alone: adding either of the other two, or clicking a name field,
    // hands over nothing.
    const Case cases[] = {
        {"编辑框13", {true, false, false}, "782x543"},
        {"编辑框1", {true, false, false}, "1092x787"},  // the raw full sheet
        {"编辑框13", {false, false, false}, ""},
        {"编辑框13", {true, true, false}, ""},
        {"编辑框13", {true, false, true}, ""},
        {"编辑框5", {true, false, false}, ""},
    };
    for (const Case& c : cases) {
        // 1x1 is a marker no series contains, so an untouched custom window can be told from one
        // that was filled.
        custom.setText("自定义长", "1");
        custom.setText("自定义宽", "1");
        open(&custom);
        platform.keys = c.keys;
        click(c.field);
        platform.keys = {};
        const std::string now =
            custom.form.get("自定义长").text + "x" + custom.form.get("自定义宽").text;
        EXPECT_EQ(now, *c.expected ? c.expected : "1x1") << c.field;
        // The window closes exactly when a cut was handed over; an empty expected text means it
        // stays open.
        EXPECT_EQ(window->closed, *c.expected != '\0') << c.field;
    }
    EXPECT_EQ(setting("按纸张自动拼版", "长"), "960");  // nothing stored yet
}

TEST_F(PaperSizeWindowTest, CtrlClickDoesNothingWithoutACustomPaperWindow) {
    open();
    platform.keys = {true, false, false};
    click("编辑框13");
    EXPECT_FALSE(window->closed);
}

TEST_F(PaperSizeWindowTest, UnreadableSettingsShowEmptySeriesAndAreNotOverwritten) {
    const std::string path = files.settingsPath();
    // With a directory at the path, reading and writing both fail, even for the superuser, whom
    // file permissions would not stop.
    ASSERT_EQ(::remove(path.c_str()), 0);
    ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);  // a directory where the file should be
    open();
    // Sizes that cannot be read count as 0, and the full sheet is shown 5 larger.
    EXPECT_EQ(pair(0), "5x5");
    pasteInto(*window, "编辑框12", "800");
    click("正大度确定");
    // Confirming closes the window although the sizes cannot be stored.
    EXPECT_TRUE(window->closed);
}

}  // namespace
}  // namespace tessavir::testing
