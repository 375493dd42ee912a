// The Tab key's way through a window: reading order row by row, containers read whole, a declared
// sequence in place of its members' reading order, and only controls that can take the focus.

#include "core/form/tab_order.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/form/control_builders.h"

namespace tessavir {
namespace {

// A window of 300 × 200: a row of two fields whose tops differ a little, a panel of two columns
// below it, then a button, a stepper and a label, and a field kept out of view.
Form sampleForm() {
    Form f;
    f.width = 300;
    f.height = 200;
    addEdit(f, "右上", "", {150, 13, 40, 20});
    addEdit(f, "左上", "", {10, 10, 40, 20});
    f.add(makeControl("框", ControlKind::Panel, "", {10, 40, 200, 80}));
    addEdit(f, "甲", "框", {0, 0, 40, 20});
    addEdit(f, "丙", "框", {100, 0, 40, 20});
    addEdit(f, "乙", "框", {0, 30, 40, 20});
    addEdit(f, "丁", "框", {100, 30, 40, 20});
    addButton(f, "确定", "", {10, 150, 60, 24}, "确定");
    addStepper(f, "加", "", {80, 150, 8, 14}, ".", "加1");
    addLabel(f, "说明", "", {100, 150, 80, 16}, "说明");
    addEdit(f, "工作", "", {-500, 10, 40, 20});
    return f;
}

std::vector<std::string> cycleFrom(const Form& f, const std::string& start) {
    std::vector<std::string> stops;
    std::string at = start;
    for (int i = 0; i < 20; ++i) {
        at = nextTabStop(f, at);
        stops.push_back(at);
        if (at == start) break;
    }
    return stops;
}

TEST(TabOrder, ReadsRowByRowAndContainersWhole) {
    const Form f = sampleForm();
    EXPECT_EQ(tabOrder(f),
              (std::vector<std::string>{"左上", "右上", "甲", "丙", "乙", "丁", "确定"}));
    // Round the window and back to the start; from a control it does not stop on, from the top.
    EXPECT_EQ(cycleFrom(f, "确定"),
              (std::vector<std::string>{"左上", "右上", "甲", "丙", "乙", "丁", "确定"}));
    EXPECT_EQ(nextTabStop(f, "说明"), "左上");
}

TEST(TabOrder, DeclaredSequenceTakesThePlaceOfItsFirstMember) {
    Form f = sampleForm();
    f.tabSequence = {"甲", "乙", "丙", "丁"};
    EXPECT_EQ(tabOrder(f),
              (std::vector<std::string>{"左上", "右上", "甲", "乙", "丙", "丁", "确定"}));
}

TEST(TabOrder, PassesOverWhatCannotTakeTheFocusNow) {
    struct Case {
        const char* what;
        std::function<void(Form&)> change;
        std::vector<std::string> fromFirst;  // the stops after 左上
    };
    const Case cases[] = {
        {"disabled field",
         [](Form& f) { f.at("右上").enabled = false; },
         {"甲", "丙", "乙", "丁", "确定", "左上"}},
        {"hidden field",
         [](Form& f) { f.at("丙").visible = false; },
         {"右上", "甲", "乙", "丁", "确定", "左上"}},
        {"disabled container",
         [](Form& f) { f.at("框").enabled = false; },
         {"右上", "确定", "左上"}},
        {"tab page behind another",
         [](Form& f) {
             f.at("框").kind = ControlKind::TabPage;
             f.at("框").checked = false;
         },
         {"右上", "确定", "左上"}},
        {"nothing else left",
         [](Form& f) {
             for (const char* name : {"右上", "确定"}) f.at(name).enabled = false;
             f.at("框").visible = false;
         },
         {"左上"}},
    };
    for (const Case& c : cases) {
        Form f = sampleForm();
        c.change(f);
        EXPECT_EQ(cycleFrom(f, "左上"), c.fromFirst) << c.what;
    }
}

}  // namespace
}  // namespace tessavir
