#pragma once
// What a key press or a composed text types into an edit box, as the window model's keystroke
// filter sees it; shared by the one-line and the multi-line edit boxes.

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <functional>

#include "core/form/window_model.h"

namespace tessavir::gui {

using KeyFilter = std::function<KeyVerdict(char32_t)>;

// The character a key press types, or 0 for keys that only edit or move (Delete, arrows,
// shortcuts), which the edit box handles itself. Return types a line break when `lineBreaks`.
char32_t typedCharacter(const QKeyEvent* event, bool lineBreaks = false);

// A focus change caused by another window (a message box, a menu, the desktop) is no change
// of the field in the window's own terms.
inline bool windowLevelFocusReason(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

// The text an input method commits, with only the characters the filter accepts.
QString acceptedCommit(const QInputMethodEvent* event, const KeyFilter& filter);

}  // namespace tessavir::gui
