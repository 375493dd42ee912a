// The press range window: sizes and their focus rule, which rows can be shown or chosen, at
// most two ranges on the canvas, the custom names, and what confirming writes, in its order.

#include "core/refdata/press_range_window.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../support/file_bytes.h"
#include "../support/window_user.h"
#include "core/store/file_io.h"
#include "core/store/settings_store.h"

namespace tessavir::testing {
namespace {

// Tests the press range window from opening to what it leaves in two files: the settings, where
// this section holds the ranges, and the press list, where the two custom presses are section
// names. A row becomes usable once both its maxima are filled, and only then can it be shown on
// the canvas or chosen for automatic layout. Confirming puts the longer side first, writes sizes,
// names and choices, and renames the press list sections. Closing in any other way leaves both
// files as they were.
constexpr const char* kSection = "印刷尺寸范围";

// Hides the inherited open() so that each test passes the press list path, the file that
// confirming renames sections in.
struct PressRangeWindowTest : ShippedWindow<PressRangeWindow> {
    void open() { ShippedWindow::open(files.pressListPath()); }
};

TEST_F(PressRangeWindowTest, OpensWithTheShippedRanges) {
    open();
    EXPECT_EQ(window->form.title, "印刷机印刷范围");
    // The field numbers do not run the same way in each row. The first row goes up from 48 to 51
    // as largest length and width, then smallest length and width; the second goes down from 55 to
    // 52 in that same order.
    const char* filled[][2] = {
        {"编辑框48", "740"},    {"编辑框49", "520"},  {"编辑框50", "300"},
        {"编辑框51", "200"},    {"编辑框55", "1040"}, {"编辑框54", "720"},
        {"编辑框53", "400"},    {"编辑框52", "300"},  {"编辑框56", "1580"},
        {"编辑框57", "960"},    {"编辑框58", "600"},  {"编辑框59", "500"},
        {"编辑框63", ""},       {"编辑框67", ""},     {"编辑框68", "自定A机"},
        {"编辑框69", "自定B机"}};
    for (const auto& [name, text] : filled) EXPECT_EQ(control(name).text, text) << name;
    struct Row {
        const char* box;
        const char* option;
        bool enabled, shown, chosen;
    };
    // Rows four and five have no maxima and are therefore disabled. The third has its sizes and
    // could be shown, but is not.
    const Row rows[] = {{"四开机选择框", "四开自动拼版", true, true, true},
                        {"对开机选择框", "对开自动拼版", true, true, false},
                        {"全开机选择框", "全开自动拼版", true, false, false},
                        {"自定1选择框", "自定1自动拼版", false, false, false},
                        {"自定2选择框", "自定2自动拼版", false, false, false}};
    for (const Row& r : rows) {
        EXPECT_EQ(control(r.box).enabled, r.enabled) << r.box;
        EXPECT_EQ(control(r.option).enabled, r.enabled) << r.option;
        EXPECT_EQ(control(r.box).checked, r.shown) << r.box;
        EXPECT_EQ(control(r.option).checked, r.chosen) << r.option;
    }
    EXPECT_EQ(control("是否显示标签").tooltip, "在拼版画面中是否显示此印刷机的印刷范围");
    EXPECT_EQ(control("自动拼版标签").tooltip, "在按印刷机自动拼版时所选择的印刷机");
}

TEST_F(PressRangeWindowTest, TipsOnlyWhenTheInstructionsSettingIsTwo) {
    // Has to be written before open(), because the tips are decided when the window opens.
    settings.write("使用说明", "使用说明", "1");
    open();
    EXPECT_EQ(control("是否显示标签").tooltip, "");
}

TEST_F(PressRangeWindowTest, RowBecomesUsableAsSoonAsBothMaximaAreTyped) {
    open();
    // One maximum is not enough; the row waits for the second.
    typeInto(*window, "编辑框63", U"8");
    EXPECT_FALSE(control("自定1选择框").enabled);
    window->focusIn("编辑框62");
    // A single key is sent and the field keeps the focus, so the row must react to the typing
    // itself and not to leaving the field.
    typeKey(*window, "编辑框62", U'6');
    EXPECT_TRUE(control("自定1选择框").enabled);
    EXPECT_TRUE(control("自定1自动拼版").enabled);
    // Clearing a maximum disables the row again and clears its choices.
    click("自定1自动拼版");
    window->writeText("编辑框62", "");
    EXPECT_FALSE(control("自定1自动拼版").enabled);
    EXPECT_FALSE(control("自定1自动拼版").checked);
}

TEST_F(PressRangeWindowTest, RowsWithoutSizesAreUnusableEvenWhenNothingIsStored) {
    // Without a settings file the maxima are empty even for the standard presses, so their rows
    // are disabled as well.
    ASSERT_EQ(::remove(files.settingsPath().c_str()), 0);
    open();
    EXPECT_FALSE(control("四开机选择框").enabled);
    EXPECT_FALSE(control("四开自动拼版").enabled);
    EXPECT_EQ(control("编辑框68").text, "");
}

TEST_F(PressRangeWindowTest, SizeFieldsTakeDigitsAndNeverStayEmptyOrZero) {
    open();
    // The smallest value left standing is 1: an empty text and any run of zeros become 1, while
    // 007 merely loses its zeros.
    const char* cases[][2] = {{"", "1"}, {"0", "1"}, {"000", "1"}, {"007", "7"}, {"1200", "1200"}};
    for (const auto& [typed, shown] : cases) {
        pasteInto(*window, "编辑框64", typed);
        EXPECT_EQ(control("编辑框64").text, shown) << typed;
    }
    typeInto(*window, "编辑框64", U"9x.-5");
    EXPECT_EQ(control("编辑框64").text, "95");
}

TEST_F(PressRangeWindowTest, AThirdShownRangeIsRefused) {
    open();
    // The shipped settings already show 四开 and 对开, so this would be the third range and the box
    // springs back.
    click("全开机选择框");
    EXPECT_FALSE(control("全开机选择框").checked);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "提示");
    EXPECT_EQ(platform.messages[0].text, "在拼版画面中，只能显示两种印刷机印刷范围！");
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Information);
    // Taking one range away makes room for another, and no second message appears.
    click("四开机选择框");
    click("全开机选择框");
    EXPECT_TRUE(control("全开机选择框").checked);
    EXPECT_EQ(platform.messages.size(), 1u);
}

TEST_F(PressRangeWindowTest, CustomNamesAreTrimmedAndNeverReservedOrShared) {
    open();
    struct Case {
        const char* field;
        const char* other;  // the other custom row's name meanwhile
        const char* typed;
        const char* shown;
    };
    // Blanks at both ends go first, then the name is compared, so " 对开机 " is still refused. An
    // empty name, one of the three standard presses or the other row's name falls back to the
    // row's own default, 自定A机 for field 68 and 自定B机 for field 69. A blank inside the name stays
    // and makes 小森 二号 differ from 小森.
    const Case cases[] = {
        {"编辑框68", "自定B机", "  海德堡  ", "海德堡"},
        {"编辑框68", "自定B机", " 对开机 ", "自定A机"},
        {"编辑框68", "自定B机", "四开机", "自定A机"},
        {"编辑框68", "自定B机", "   ", "自定A机"},
        {"编辑框69", "海德堡", "海德堡", "自定B机"},
        {"编辑框69", "自定A机", "全开机", "自定B机"},
        {"编辑框68", "小森", " 小森", "自定A机"},
        {"编辑框69", "小森", "小森 二号", "小森 二号"},
    };
    for (const Case& c : cases) {
        const std::string other = std::string(c.field) == "编辑框68" ? "编辑框69" : "编辑框68";
        // The other name is replaced for every case, since the result depends on whether the two
        // are equal.
        window->setTextSilently(other, c.other);
        pasteInto(*window, c.field, c.typed);
        EXPECT_EQ(control(c.field).text, c.shown) << c.typed;
    }
}

TEST_F(PressRangeWindowTest, ConfirmWritesLongSideFirstAndRenamesTheCustomSections) {
    const std::string pressList = readBytes(files.pressListPath());
    open();
    // The longer side is entered as the width on purpose. Both maxima have to come before the
    // clicks below, as the row is disabled until they are filled.
    pasteInto(*window, "编辑框63", "500");
    pasteInto(*window, "编辑框62", "700");
    pasteInto(*window, "编辑框61", "200");
    pasteInto(*window, "编辑框60", "100");
    pasteInto(*window, "编辑框68", "N");
    click("自定1自动拼版");
    // Two ranges are shown already, so 四开 has to be switched off before 自定1 can be switched on.
    click("四开机选择框");
    click("自定1选择框");
    click("印刷尺寸确定");
    EXPECT_TRUE(window->closed);
    // The field itself is swapped too, not only the stored value.
    EXPECT_EQ(control("编辑框63").text, "700");
    EXPECT_EQ(setting(kSection, "自定义1最大长"), "700");
    EXPECT_EQ(setting(kSection, "自定义1最大宽"), "500");
    EXPECT_EQ(setting(kSection, "自定义1最小长"), "200");
    EXPECT_EQ(setting(kSection, "自定义1最小宽"), "100");
    EXPECT_EQ(setting(kSection, "自定义1"), "N");
    EXPECT_EQ(setting(kSection, "自定义2"), "自定B机");
    // These flags are stored the other way round: 0 means shown and 1 means not shown. 四开 was just
    // switched off and gets 1, 自定1 was switched on and gets 0.
    EXPECT_EQ(setting(kSection, "四开选中"), "1");
    EXPECT_EQ(setting(kSection, "对开选中"), "0");
    EXPECT_EQ(setting(kSection, "自定1选中"), "0");
    EXPECT_EQ(setting(kSection, "自定2选中"), "1");
    // The chosen row is stored counting from 0, so the fourth row, 自定1, is 3.
    EXPECT_EQ(setting(kSection, "自动拼版"), "3");
    // Empty sizes of row 5 stay absent.
    EXPECT_EQ(settings.read(kSection, "自定义2最大长", "none"), "none");

    // Only the name of row four changed, so the fifth section must come through as it was.
    std::string expected = pressList;
    const std::string oldName = "[" + hexEncodeText("自定A机") + "]";
    expected.replace(expected.find(oldName), oldName.size(), "[4E]");
    EXPECT_EQ(readBytes(files.pressListPath()), expected);
}

TEST_F(PressRangeWindowTest, WithoutAChosenOptionTheStoredOneStays) {
    // Row four needs its maxima before the window opens; a disabled row could not hold the stored
    // choice 3.
    settings.writeAll(kSection, {{"自定义1最大长", "900"}, {"自定义1最大宽", "600"}});
    settings.write(kSection, "自动拼版", "3");
    open();
    EXPECT_TRUE(control("自定1自动拼版").checked);
    // Clearing the row's maximum takes its option away; none is left selected.
    window->focusIn("编辑框62");
    window->writeText("编辑框62", "");
    EXPECT_FALSE(control("自定1自动拼版").checked);
    clickControl(*window, "印刷尺寸确定");
    EXPECT_EQ(setting(kSection, "自动拼版"), "3");
}

TEST_F(PressRangeWindowTest, ClosingOtherwiseWritesNothing) {
    const std::string before = readBytes(files.settingsPath());
    const std::string pressList = readBytes(files.pressListPath());
    open();
    pasteInto(*window, "编辑框48", "999");
    pasteInto(*window, "编辑框68", "N");
    window->closeRequested();
    EXPECT_TRUE(window->closed);
    EXPECT_EQ(readBytes(files.settingsPath()), before);
    EXPECT_EQ(readBytes(files.pressListPath()), pressList);
}

// A new name stands in the settings and in the press list, or in neither: with either file
// read-only, both keep the old name.
TEST_F(PressRangeWindowTest, ARenameChangesBothFilesOrNeither) {
    // One pass per file, with the other left writable, so a half-finished rename would show up in
    // the writable one.
    for (const std::string& locked : {files.settingsPath(), files.pressListPath()}) {
        SCOPED_TRACE(locked);
        const std::string settingsBefore = readBytes(files.settingsPath());
        const std::string pressListBefore = readBytes(files.pressListPath());
        ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
        open();
        pasteInto(*window, "编辑框68", "N");
        click("印刷尺寸确定");
        EXPECT_EQ(setting(kSection, "自定义1"), "自定A机");
        EXPECT_EQ(readBytes(files.settingsPath()), settingsBefore);
        EXPECT_EQ(readBytes(files.pressListPath()), pressListBefore);
        // Makes the file writable again, so that the next pass has a single locked file.
        ASSERT_EQ(::chmod(locked.c_str(), 0644), 0);
    }
}

TEST_F(PressRangeWindowTest, MissingPressListStaysMissing) {
    ASSERT_EQ(::remove(files.pressListPath().c_str()), 0);
    open();
    pasteInto(*window, "编辑框68", "N");
    click("印刷尺寸确定");
    // A missing press list has nothing to rename and does not hold up the new name in the
    // settings.
    EXPECT_EQ(setting(kSection, "自定义1"), "N");
    EXPECT_FALSE(stampOf(files.pressListPath()).exists);
}

}  // namespace
}  // namespace tessavir::testing
