/*
 * Reduces key presses and input-method text to whole Unicode code points, so that a character
 * stored as a surrogate pair is judged once.
 */
#include "gui/typed_key.h"

namespace tessavir::gui {

char32_t typedCharacter(const QKeyEvent* event, bool lineBreaks) {
    // Tested first, because the printable check below would turn this control character into 0.
    if (event->key() == Qt::Key_Backspace) return kBackspace;
    if (lineBreaks && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        return U'\n';
    const QList<uint> codePoints = event->text().toUcs4();
    if (codePoints.size() != 1 || !QChar::isPrint(codePoints.front())) return 0;
    if (event->modifiers() & Qt::ControlModifier) return 0;
    return codePoints.front();
}

QString acceptedCommit(const QInputMethodEvent* event, const KeyFilter& filter) {
    QString accepted;
    for (const uint cp : event->commitString().toUcs4()) {
        const char32_t ch = cp;
        if (filter(ch) == KeyVerdict::Accept) accepted += QString::fromUcs4(&ch, 1);
    }
    return accepted;
}

}  // namespace tessavir::gui
