#include "core/form/key_press.h"

#include <algorithm>

#include "core/form/tab_order.h"

namespace tessavir {
namespace {

bool isKind(const Control* c, ControlKind kind) {
    return c && c->kind == kind;
}

bool usable(const WindowModel& window, const std::string& name) {
    const Control* c = window.form.find(name);
    return c && reachOf(window.form, *c) == Reach::Usable;
}

void pressEnter(WindowModel& window, const std::string& name) {
    const Control* c = window.form.find(name);
    // A field that takes line breaks keeps Enter for itself.
    if (isKind(c, ControlKind::Edit) && c->multiLine && !c->readOnly &&
        pressCharacter(window, name, U'\n') != KeyVerdict::Reject)
        return;
    // The open style menu chooses its highlighted item.
    if (isKind(c, ControlKind::Menu)) {
        if (c->selected >= 0) window.itemChosen(name, c->selected);
        return;
    }
    const std::string button = window.keys.defaultButton;
    if (button.empty()) {
        if (window.keys.enterCloses) window.closeRequested();
        return;
    }
    if (!usable(window, button)) return;
    // As a click on the button would: the field hands the focus over first (its value is tidied
    // and kept as on leaving it), and takes it back for the next value once the button is done.
    unfocusControl(window, name);
    clickControl(window, button);
    if (!window.closed && usable(window, name)) focusControl(window, name);
}

void pressEscape(WindowModel& window, const std::string& name) {
    // The open style menu closes as a click on its header does.
    if (isKind(window.form.find(name), ControlKind::Menu)) {
        clickControl(window, name);
        return;
    }
    if (window.keys.escape)
        window.keys.escape();
    else if (window.keys.escapeCloses)
        window.closeRequested();
}

std::string pressTab(WindowModel& window, const std::string& name) {
    const std::string next = nextTabStop(window.form, name);
    if (next == name) return name;
    unfocusControl(window, name);
    focusControl(window, next);
    return next;
}

// Up (-1) or Down (+1) in a list moves its selection by one item; a list without a selection
// starts at its first item (a closed combo box only going down).
void moveSelection(WindowModel& window, const Control& list, int step) {
    const int count = static_cast<int>(list.items.size());
    if (count == 0) return;
    int target = list.selected + step;
    if (list.selected < 0) {
        if (list.kind == ControlKind::ComboBox && step < 0) return;
        target = 0;
    }
    target = std::clamp(target, 0, count - 1);
    if (target != list.selected) window.itemChosen(list.name, target);
}

void pressArrow(WindowModel& window, const std::string& name, bool up) {
    const Control* c = window.form.find(name);
    if (!c) return;
    if (c->kind == ControlKind::Edit && !c->readOnly)
        window.spin(name, up ? 1 : -1);
    else if (c->kind == ControlKind::ListBox || c->kind == ControlKind::ComboBox)
        moveSelection(window, *c, up ? -1 : 1);
}

}  // namespace

void focusControl(WindowModel& window, const std::string& name) {
    if (isKind(window.form.find(name), ControlKind::Edit)) window.focusIn(name);
}

void unfocusControl(WindowModel& window, const std::string& name) {
    if (isKind(window.form.find(name), ControlKind::Edit)) window.focusOut(name);
}

void releaseKey(WindowModel& window, const std::string& name) {
    const Control* c = window.form.find(name);
    if (isKind(c, ControlKind::Edit) || isKind(c, ControlKind::Button) ||
        isKind(c, ControlKind::Menu))
        window.keyReleased(name);
}

std::string pressKey(WindowModel& window, const std::string& name, Key key) {
    std::string focus = name;
    switch (key) {
        case Key::Enter:
            pressEnter(window, name);
            break;
        case Key::Escape:
            pressEscape(window, name);
            break;
        case Key::Tab:
            focus = pressTab(window, name);
            break;
        case Key::Up:
        case Key::Down:
            pressArrow(window, name, key == Key::Up);
            break;
    }
    return window.closed ? std::string() : focus;
}

}  // namespace tessavir
