// Enter, Escape, Up and Down as a window applies them: the default button clicked as by the
// mouse (the field hands the focus over and takes it back), line breaks kept by fields that take
// them, dialogs closed without their confirming button, lists stepped by one item.

#include "core/form/key_press.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../support/fake_platform.h"
#include "core/form/control_builders.h"

namespace tessavir {
namespace {

// A dialog with a field, a multi-line field, a list and a confirming button; every reaction is
// written down in `log`.
struct RecordingWindow : WindowModel {
    // Builds the form and attaches the reactions that write the log. The list gets no focus
    // reactions, so an Enter pressed there logs the click alone.
    explicit RecordingWindow(Platform& p) : WindowModel(p) {
        form.width = 300;
        form.height = 200;
        addEdit(form, "字段", "", {10, 10, 60, 20}, "12");
        addEdit(form, "多行", "", {10, 40, 200, 60}, "");
        form.at("多行").multiLine = true;
        addList(form, "列表", "", {10, 110, 100, 60});
        form.at("列表").items = {"一", "二", "三"};
        addButton(form, "确定", "", {220, 170, 60, 24}, "确定");
        // Gives Enter a button to click and lets Escape close the window; cases that need other
        // keys replace this whole set.
        keys = {.defaultButton = "确定", .escapeCloses = true};
        // The name is captured by value, because the reactions run long after the loop variable is
        // gone.
        for (const char* name : {"字段", "多行"})
            on(ControlName{name}) = {
                .focusIn = [this, name] { log.push_back(std::string("in:") + name); },
                .focusOut = [this, name] { log.push_back(std::string("out:") + name); },
            };
        // The flag is read at the moment of the click, so a case can still set it after the window
        // has been built.
        on(ControlName{"确定"}).click = [this] {
            log.push_back("click");
            if (closesOnConfirm) closed = true;
        };
        // The list changes its selection only through this reaction, so a step that never calls it
        // leaves both the log and the selection as they were.
        on(ControlName{"列表"}).chooseItem = [this](int index) {
            log.push_back("choose:" + std::to_string(index));
            selectItem("列表", index);
        };
    }
    // Notes the request and then lets the base class handle it, so that the window still goes
    // through its ordinary closing.
    void closeRequested() override {
        log.push_back("close");
        WindowModel::closeRequested();
    }
    std::vector<std::string> log;
    // Off by default, so that the window outlives the click and the focus has a field to return
    // to.
    bool closesOnConfirm = false;
};

TEST(KeyPress, EnterAndEscape) {
    struct Case {
        const char* what;
        std::function<void(RecordingWindow&)> setUp;
        std::string in;
        Key key;
        std::vector<std::string> log;
        std::string focusAfter;
    };
    // An empty name for the focus means the window itself, or no focus at all once the window has
    // closed. A click on the default button takes the focus out of the field first, so the field's
    // focusOut runs before the click. Closing by key skips that step, and the log then holds close
    // alone. A disabled default button stops everything, including the change of focus.
    const Case cases[] = {
        {"Enter: the button as by a click, the focus back in the field",
         {},
         "字段",
         Key::Enter,
         {"out:字段", "click", "in:字段"},
         "字段"},
        {"Enter that closes the window: the focus goes with it",
         [](RecordingWindow& w) { w.closesOnConfirm = true; },
         "字段",
         Key::Enter,
         {"out:字段", "click"},
         ""},
        {"Enter while the default button is disabled does nothing",
         [](RecordingWindow& w) { w.form.at("确定").enabled = false; },
         "字段",
         Key::Enter,
         {},
         "字段"},
        {"Enter with the focus on the window itself", {}, "", Key::Enter, {"click"}, ""},
        {"Enter in a list", {}, "列表", Key::Enter, {"click"}, "列表"},
        {"Enter in a multi-line field that takes no line breaks",
         [](RecordingWindow& w) {
             // Whether a multi-line field takes line breaks is asked of its own key filter. Once
             // that refuses the break, Enter goes to the default button as in a single-line field.
             w.on(ControlName{"多行"}).filterKey = [](char32_t ch) {
                 return ch == U'\n' ? KeyVerdict::Reject : KeyVerdict::Accept;
             };
         },
         "多行",
         Key::Enter,
         {"out:多行", "click", "in:多行"},
         "多行"},
        {"Enter in a multi-line field breaks the line", {}, "多行", Key::Enter, {}, "多行"},
        {"Enter in a window with nothing to confirm closes it",
         [](RecordingWindow& w) { w.keys = {.enterCloses = true, .escapeCloses = true}; },
         "字段",
         Key::Enter,
         {"close"},
         ""},
        {"Escape closes as the title bar does", {}, "字段", Key::Escape, {"close"}, ""},
        {"Escape in a window that stays open",
         [](RecordingWindow& w) { w.keys = {}; },
         "字段",
         Key::Escape,
         {},
         "字段"},
    };
    for (const Case& c : cases) {
        testing::FakePlatform platform;
        RecordingWindow w(platform);
        // Most rows leave this empty, and calling an empty std::function would throw.
        if (c.setUp) c.setUp(w);
        EXPECT_EQ(pressKey(w, c.in, c.key), c.focusAfter) << c.what;
        // The whole log is compared, so a reaction too many or in the wrong order fails as well as
        // a missing one.
        EXPECT_EQ(w.log, c.log) << c.what;
    }
}

TEST(KeyPress, EnterInAMultiLineFieldTypesTheBreakAtTheCaret) {
    testing::FakePlatform platform;
    RecordingWindow w(platform);
    w.setText("多行", "1140");
    pressKey(w, "多行", Key::Enter);
    // The text was set as a whole and the break lands behind its last character, so that is where
    // the caret stands after setText.
    EXPECT_EQ(w.form.get("多行").text, "1140\n");
    EXPECT_FALSE(w.closed);
}

TEST(KeyPress, UpAndDownMoveAListByOneItem) {
    struct Case {
        int selected;
        Key key;
        ControlKind kind;
        int after;
        std::vector<std::string> log;
    };
    // A step past either end makes no call at all, so the reaction does not run again for the item
    // already chosen. With nothing selected, both keys take the first item of a list box, while Up
    // in a combo box leaves it without a selection.
    const Case cases[] = {
        {1, Key::Down, ControlKind::ListBox, 2, {"choose:2"}},
        {1, Key::Up, ControlKind::ListBox, 0, {"choose:0"}},
        {2, Key::Down, ControlKind::ListBox, 2, {}},  // the last item stays
        {0, Key::Up, ControlKind::ListBox, 0, {}},
        {-1, Key::Down, ControlKind::ListBox, 0, {"choose:0"}},
        {-1, Key::Up, ControlKind::ListBox, 0, {"choose:0"}},
        {-1, Key::Up, ControlKind::ComboBox, -1, {}},
    };
    for (const Case& c : cases) {
        testing::FakePlatform platform;
        RecordingWindow w(platform);
        // Kind and selection are written straight into the control, which runs no reaction, so the
        // log holds only what the key causes.
        w.form.at("列表").kind = c.kind;
        w.form.at("列表").selected = c.selected;
        EXPECT_EQ(pressKey(w, "列表", c.key), "列表");
        EXPECT_EQ(w.form.get("列表").selected, c.after) << c.selected;
        EXPECT_EQ(w.log, c.log) << c.selected;
    }
}

// Up asks for a step of 1 and Down for -1, and the field's own reaction decides what a step means.
TEST(KeyPress, UpAndDownStepAnEditableField) {
    testing::FakePlatform platform;
    RecordingWindow w(platform);
    std::vector<int> steps;
    w.on(ControlName{"字段"}).spin = [&](int delta) { steps.push_back(delta); };
    pressKey(w, "字段", Key::Up);
    pressKey(w, "字段", Key::Down);
    // The third press must add no step, so the expected list ends after two entries.
    w.form.at("字段").readOnly = true;
    pressKey(w, "字段", Key::Up);
    EXPECT_EQ(steps, (std::vector<int>{1, -1}));
}

}  // namespace
}  // namespace tessavir
