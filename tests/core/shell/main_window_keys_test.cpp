// The main window's model for the keyboard: where the focus starts, which buttons Tab passes
// over, the way Tab goes through the box sizes, the style menu worked by keys; and the version in
// the about window.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "../imposition/imposition_window.h"
#include "core/form/key_press.h"
#include "core/shell/about_window.h"
#include "core/shell/main_window_control_names.h"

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

TEST_F(MainWindowKeys, TabGoesThroughTheBoxThenItsFlaps) {
    struct Case {
        int style;
        std::vector<std::string> stops;  // from 长, as far as the box sizes go
    };
    const Case cases[] = {
        {3, {"宽", "高", "插舌", "内舌", "粘位", "锁舌", "底高"}},  // every flap in use
        {6, {"宽", "高", "粘位"}},                                  // a carton: only the glue flap
    };
    for (const Case& c : cases) {
        choose(c.style);
        std::vector<std::string> stops;
        std::string at = "长";
        for (size_t i = 0; i < c.stops.size(); ++i) {
            const std::string next = pressKey(window, at, Key::Tab);
            stops.push_back(next);
            at = next;
        }
        EXPECT_EQ(stops, c.stops) << "style " << c.style;
        // The fields not in use are passed over for good: the round goes on to the other groups.
        for (int i = 0; i < 200 && at != "长"; ++i) {
            at = pressKey(window, at, Key::Tab);
            if (at == "长") break;
            for (ControlName field : main_ctl::kBoxFields)
                EXPECT_NE(at, field.text) << "style " << c.style;
        }
        EXPECT_EQ(at, "长") << "style " << c.style;
    }
}

TEST_F(MainWindowKeys, TabRunsTheFocusReactionsOfBothFields) {
    // Leaving a field tidies its value, whichever key moves the focus.
    window.focusIn("宽");
    window.setText("宽", "0120");
    EXPECT_EQ(pressKey(window, "宽", Key::Tab), "高");
    EXPECT_EQ(text("宽"), "120");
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
