// The roll width window: the list as typed (digits and commas only) and the minimum cut flag.

#include "core/refdata/roll_width_window.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/file_bytes.h"
#include "../support/window_user.h"

namespace tessavir::testing {
namespace {

// Checks that the roll width list is kept as plain text and that the checkbox for the minimum cut
// is stored inverted. Opening reads both from the settings, typing lets through digits and commas,
// and confirming writes list and flag together. Neither order nor repeated widths are tidied, so
// 1000,1000 is stored as typed.
constexpr const char* kShippedWidths = "890,787,889,1194,1092,661,1575,880,1230,1562";

using RollWidthWindowTest = ShippedWindow<RollWidthWindow>;

TEST_F(RollWidthWindowTest, OpensWithTheShippedWidthsAndTheMinimumCut) {
    open();
    EXPECT_EQ(window->form.title, "卷筒纸宽度");
    EXPECT_EQ(control("卷筒纸尺寸").text, kShippedWidths);
    EXPECT_TRUE(control("卷筒纸尺寸").multiLine);
    EXPECT_TRUE(control("最短长度").checked);
}

TEST_F(RollWidthWindowTest, MinimumCutIsOffOnlyForAStoredOne) {
    // The stored text is read as a number, so 1.0 switches the box off like 1; anything else, even
    // an empty value, leaves it on.
    const char* cases[][2] = {{"1", "off"}, {"1.0", "off"}, {"0", "on"}, {"", "on"}, {"2", "on"}};
    for (const auto& [stored, state] : cases) {
        settings.write("卷筒纸", "卷筒纸最短长度", stored);
        open();
        EXPECT_EQ(control("最短长度").checked, std::string(state) == "on") << stored;
    }
}

TEST_F(RollWidthWindowTest, TypingKeepsTheListAndAddsOnlyDigitsAndCommas) {
    open();
    // The full-width comma is dropped along with the letter, blanks, point, minus sign and line
    // break, leaving ,900 behind the shipped list.
    typeInto(*window, "卷筒纸尺寸", U",9a .，0-0\n");
    EXPECT_EQ(control("卷筒纸尺寸").text, std::string(kShippedWidths) + ",900");
    typeKey(*window, "卷筒纸尺寸", kBackspace);
    EXPECT_EQ(control("卷筒纸尺寸").text, std::string(kShippedWidths) + ",90");
}

TEST_F(RollWidthWindowTest, ConfirmStoresTheTextAsTypedAndTheFlag) {
    const char* lists[] = {",,900,", "1000,1000", ""};
    for (const char* list : lists) {
        open();
        pasteInto(*window, "卷筒纸尺寸", list);
        clickControl(*window, "最短长度");
        clickControl(*window, "卷筒纸确定");
        EXPECT_TRUE(window->closed);
        // Confirming an empty list removes the key, so the fallback is read.
        EXPECT_EQ(settings.read("卷筒纸尺寸", "卷筒纸尺寸", "none"), *list ? list : "none");
        EXPECT_EQ(setting("卷筒纸", "卷筒纸最短长度"), "1");
        // Puts the flag back so that the next round opens with the box checked; otherwise its
        // click would switch the box on and store something other than 1.
        settings.write("卷筒纸", "卷筒纸最短长度", "0");
    }
    // The last list stored was the empty one. Its missing key opens as an empty field, not as the
    // shipped widths.
    open();
    EXPECT_EQ(control("卷筒纸尺寸").text, "");
}

TEST_F(RollWidthWindowTest, ClosingOtherwiseWritesNothing) {
    const std::string before = readBytes(files.settingsPath());
    open();
    pasteInto(*window, "卷筒纸尺寸", "1000");
    clickControl(*window, "最短长度");
    window->closeRequested();
    EXPECT_TRUE(window->closed);
    EXPECT_EQ(readBytes(files.settingsPath()), before);
}

}  // namespace
}  // namespace tessavir::testing
