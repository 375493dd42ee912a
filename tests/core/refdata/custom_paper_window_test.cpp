// The custom paper window: two whole-number fields, long side first on confirming, the main
// window's paper fields following a confirmed size, and the standard papers a Ctrl+click away.

#include "core/refdata/custom_paper_window.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/file_bytes.h"
#include "../support/window_user.h"
#include "core/refdata/paper_size_window.h"

namespace tessavir::testing {
namespace {

// Drives the custom paper window with pasted, typed and clicked input and compares its two fields
// with the settings. The sizes live under 按纸张自动拼版 as 长 and 宽, and a valid confirm writes them. The
// standard papers open as a second window on top, and a cut picked there reaches the fields but
// not the settings. shown() joins both fields into one text, so swapped sides fail a single
// comparison.
struct CustomPaperWindowTest : ShippedWindow<CustomPaperWindow> {
    std::string shown() {
        return window->form.get("自定义长").text + "x" + window->form.get("自定义宽").text;
    }
};

TEST_F(CustomPaperWindowTest, OpensWithTheStoredSize) {
    open();
    EXPECT_EQ(shown(), "960x630");
    EXPECT_EQ(window->form.get("参考正大纸").caption, "正大度纸");
    EXPECT_EQ(window->form.get("自定义尺寸确定").caption, "确认，关闭");
}

TEST_F(CustomPaperWindowTest, ConfirmStoresLongSideFirst) {
    struct Case {
        const char* length;
        const char* width;
        const char* stored;
    };
    // 600x900 is swapped, 900x600 stays as it is, and 0700 loses its leading zero before it is
    // stored.
    const Case cases[] = {
        {"600", "900", "900x600"}, {"900", "600", "900x600"}, {"0700", "700", "700x700"}};
    for (const Case& c : cases) {
        open();
        pasteInto(*window, "自定义长", c.length);
        pasteInto(*window, "自定义宽", c.width);
        clickControl(*window, "自定义尺寸确定");
        EXPECT_TRUE(window->closed);
        EXPECT_TRUE(window->confirmed);
        EXPECT_EQ(setting("按纸张自动拼版", "长") + "x" + setting("按纸张自动拼版", "宽"),
                  c.stored);
        EXPECT_EQ(shown(), c.stored);
    }
}

TEST_F(CustomPaperWindowTest, ConfirmWithoutASideKeepsTheWindowOpenAndStoresNothing) {
    struct Case {
        const char* length;
        const char* width;
        const char* message;
    };
    // A zero counts as a missing side, however it is written: 960 with 0 asks for the width alone,
    // 00 with an empty width asks for both.
    const Case cases[] = {{"", "630", "请输入自定义纸张的长"},
                          {"960", "", "请输入自定义纸张的宽"},
                          {"960", "0", "请输入自定义纸张的宽"},
                          {"00", "", "请输入自定义纸张的长和宽"}};
    const std::string before = readBytes(files.settingsPath());
    for (const Case& c : cases) {
        open();
        platform.messages.clear();
        pasteInto(*window, "自定义长", c.length);
        pasteInto(*window, "自定义宽", c.width);
        clickControl(*window, "自定义尺寸确定");
        EXPECT_FALSE(window->closed) << c.length << "x" << c.width;
        EXPECT_FALSE(window->confirmed);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, c.message);
        EXPECT_EQ(readBytes(files.settingsPath()), before);
    }
}

TEST_F(CustomPaperWindowTest, FieldsTakeDigitsOnly) {
    open();
    // The letter, the point and the blank are dropped, and the 960 shown on opening gives way to
    // the typed digits.
    typeInto(*window, "自定义长", U"1a2.3 4");
    EXPECT_EQ(window->form.get("自定义长").text, "1234");
}

TEST_F(CustomPaperWindowTest, StandardPapersHandACutBackWithoutStoringIt) {
    const std::string before = readBytes(files.settingsPath());
    open();
    // The handler runs while the paper window is open, so it must be set before the click on
    // 参考正大纸.
    platform.onModal = [&](WindowModel& papers) {
        EXPECT_EQ(papers.form.name, "PaperSizeWindow");
        platform.keys = {true, false, false};
        clickControl(papers, "编辑框13");  // 正度 对开 开法1 width
        platform.keys = {};
        EXPECT_TRUE(papers.closed);
    };
    clickControl(*window, "参考正大纸");
    // One click on the width field hands over both sides of the cut.
    EXPECT_EQ(shown(), "782x543");
    EXPECT_FALSE(window->closed);
    EXPECT_EQ(readBytes(files.settingsPath()), before);
    window->closeRequested();
    EXPECT_FALSE(window->confirmed);
    EXPECT_EQ(readBytes(files.settingsPath()), before);
}

}  // namespace
}  // namespace tessavir::testing
