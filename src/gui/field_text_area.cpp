/*
 * Puts a multi-line edit's typed and composed text through keyFilter before the base class inserts
 * it. Key, focus and release events reach the base class first where it needs them, then become
 * signals.
 */
#include "gui/field_text_area.h"

#include <QFocusEvent>

namespace tessavir::gui {

FieldTextArea::FieldTextArea(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
}

void FieldTextArea::keyPressEvent(QKeyEvent* event) {
    // Zero means there is no character to judge, and the key goes straight to the base class.
    const char32_t ch = isReadOnly() || !keyFilter ? 0 : typedCharacter(event, true);
    const KeyVerdict verdict = ch == 0 ? KeyVerdict::Accept : keyFilter(ch);
    if (verdict == KeyVerdict::Accept) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // A field that takes no line breaks leaves Enter to the window (its default button).
    if (verdict == KeyVerdict::Reject && ch == U'\n') {
        // An ignored event travels on to the parent widget; an accepted one stops here.
        event->ignore();
        return;
    }
    event->accept();  // rejected, or the model wrote the text itself
}

void FieldTextArea::keyReleaseEvent(QKeyEvent* event) {
    QPlainTextEdit::keyReleaseEvent(event);
    // A held key sends repeated releases, so the signal waits for the real one.
    if (!event->isAutoRepeat()) emit keyReleased();
}

void FieldTextArea::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    if (!windowLevelFocusReason(event->reason())) emit focusGained();
}

void FieldTextArea::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    if (!windowLevelFocusReason(event->reason())) emit focusLost();
}

void FieldTextArea::inputMethodEvent(QInputMethodEvent* event) {
    if (isReadOnly() || !keyFilter || event->commitString().isEmpty()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // The composition text, attributes and replacement range are carried over unchanged; just the
    // committed text is filtered.
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(acceptedCommit(event, keyFilter), event->replacementStart(),
                             event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&filtered);
}

}  // namespace tessavir::gui
