// The main window's model for the keyboard: where the focus starts, which buttons Tab passes
// over, the style menu worked by keys; and the version in the about window.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "../imposition/imposition_window.h"
#include "core/shell/about_window.h"

namespace tessavir {
namespace {

using MainWindowKeys = testing::ImpositionWindow;

TEST_F(MainWindowKeys, TheFocusStartsInTheLengthField) {
    EXPECT_EQ(window.form.initialFocus, "长");
    EXPECT_TRUE(control("长").enabled);
}

TEST_F(MainWindowKeys, SteppersTakeNoTabStopAndNameTheirStep) {
    const std::pair<const char*, const char*> steppers[] = {
        {"按钮2", "加5"},    {"按钮3", "减5"},    {"按钮6", "加5"},  {"按钮15", "减5"},
        {"横拼数加", "加1"}, {"竖拼数减", "减1"}, {"咬口加", "加1"}, {"修边减", "减1"},
    };
    for (const auto& [name, tip] : steppers) {
        EXPECT_FALSE(control(name).tabStop) << name;
        EXPECT_EQ(control(name).tooltip, tip) << name;
    }
    for (const char* name : {"长", "有无锁舌按钮", "自动拼版和手工试拼", "盒型按钮1"})
        EXPECT_TRUE(control(name).tabStop) << name;
}

TEST_F(MainWindowKeys, TheMenuWorkedByKeysDoesNotCloseItself) {
    platform.mouse = {0, 0};  // far from the menu
    struct Case {
        const char* keyOn;  // where a key is released while the menu is open, or nothing
        bool closes;
    };
    const Case cases[] = {{nullptr, true}, {"卷帘式菜单1", false}, {"盒型按钮1", false}};
    for (const Case& c : cases) {
        click("盒型按钮1");
        ASSERT_EQ(control("卷帘式菜单1").geometry.height, kMenuOpenHeight);
        if (c.keyOn) window.keyReleased(c.keyOn);
        window.timerTick("时钟1");
        EXPECT_EQ(control("卷帘式菜单1").geometry.height == kMenuCollapsedHeight, c.closes)
            << (c.keyOn ? c.keyOn : "mouse");
        if (!c.closes) click("盒型按钮1");  // closed by hand
    }
    // A key released on the closed menu's button (Tab passing by) leaves the next opening alone.
    window.keyReleased("盒型按钮1");
    click("盒型按钮1");
    window.timerTick("时钟1");
    EXPECT_EQ(control("卷帘式菜单1").geometry.height, kMenuCollapsedHeight);
}

TEST_F(MainWindowKeys, TheAboutWindowShowsTheVersion) {
    EXPECT_TRUE(std::regex_match(std::string(programVersion()), std::regex("[0-9]+(\\.[0-9]+)+")));
    std::string shown;
    platform.onModal = [&](WindowModel& about) { shown = about.form.get("说明").text; };
    click("关于");
    EXPECT_NE(shown.find(std::string("版本 ") + programVersion()), std::string::npos) << shown;
}

}  // namespace
}  // namespace tessavir
