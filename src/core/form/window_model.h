#pragma once
// The base of every window's model: the form, the events a user can raise on it, and the
// edit-box behaviour that all windows share (focus selects all, filtered keystrokes, tidy on
// leaving). Each window overrides the events it handles; the rest do nothing.

#include <string>

#include "core/form/form.h"
#include "core/form/platform.h"

namespace tessavir {

// What a keystroke filter decides for one typed character.
enum class KeyVerdict {
    Accept,   // insert it (replacing the selection)
    Reject,   // discard it
    Handled,  // the handler changed the text itself; insert nothing
};

inline constexpr char32_t kBackspace = 0x08;

class WindowModel {
  public:
    explicit WindowModel(Platform& platform) : platform_(platform) {}
    virtual ~WindowModel() = default;
    WindowModel(const WindowModel&) = delete;
    WindowModel& operator=(const WindowModel&) = delete;

    Form form;
    bool closed = false;  // set when the window has closed (by a button or the title bar)

    // Events, raised by the views and by the driver.
    virtual void clicked(const std::string& name) { (void)name; }
    virtual void doubleClicked(const std::string& name) { (void)name; }
    virtual void textChanged(const std::string& name) { (void)name; }
    virtual void keyReleased(const std::string& name) { (void)name; }
    virtual void focusIn(const std::string& name);
    virtual void focusOut(const std::string& name) { (void)name; }
    virtual KeyVerdict filterKey(const std::string& name, char32_t ch) {
        (void)name;
        (void)ch;
        return KeyVerdict::Accept;
    }
    virtual void itemChosen(const std::string& name, int index);
    virtual void spin(const std::string& name, int delta) {
        (void)name;
        (void)delta;
    }
    // The title-bar close button.
    virtual void closeRequested() { closed = true; }

    // Writes a control's text; a real change raises textChanged, as a field's own edit would.
    void setText(const std::string& name, const std::string& text);
    // Writes a control's text and raises textChanged even when the text stays the same: an edit
    // box reports every write to it (a paste, a keystroke, a handler's assignment), not only
    // the ones that alter it.
    void writeText(const std::string& name, const std::string& text);
    // Writes a text without raising anything (texts that the window fills silently).
    void setTextSilently(const std::string& name, const std::string& text);

    // The canvases this window draws on, by control name (none by default).
    virtual Canvas* canvas(const std::string& name) {
        (void)name;
        return nullptr;
    }

    Platform& platform() { return platform_; }

  protected:
    Platform& platform_;
};

// A keystroke in an edit box, as the toolkit applies it: the window's filter decides, an accepted
// character replaces the selection (Backspace deletes it, or the character before the caret), the
// text change is raised, and a key release follows.
void typeKey(WindowModel& window, const std::string& name, char32_t ch);

// A mouse click as the toolkit applies it before the window's handler runs: a check box toggles,
// a radio button is selected and the other radio buttons of its container are cleared, a tab page
// comes to the front of its tab control.
void clickControl(WindowModel& window, const std::string& name);

}  // namespace tessavir
