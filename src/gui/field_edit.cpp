#include "gui/field_edit.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QToolButton>

namespace tessavir::gui {
namespace {

constexpr int kArrowWidth = 14;

// The character a key press types, or 0 for keys that only edit or move (Delete, arrows,
// shortcuts), which the edit box handles itself.
char32_t typedCharacter(const QKeyEvent* event) {
    if (event->key() == Qt::Key_Backspace) return kBackspace;
    const QList<uint> codePoints = event->text().toUcs4();
    if (codePoints.size() != 1 || !QChar::isPrint(codePoints.front())) return 0;
    if (event->modifiers() & Qt::ControlModifier) return 0;
    return codePoints.front();
}

// A focus change caused by another window (a message box, a menu, the desktop) is no change
// of the field in the window's own terms.
bool windowLevelReason(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

}  // namespace

FieldEdit::FieldEdit(QWidget* parent) : QLineEdit(parent) {}

void FieldEdit::setSpinner(bool on) {
    if (on == hasSpinner()) return;
    if (!on) {
        delete up_;
        delete down_;
        up_ = down_ = nullptr;
        setTextMargins(0, 0, 0, 0);
        return;
    }
    auto makeArrow = [this](Qt::ArrowType type, int delta) {
        auto* arrow = new QToolButton(this);
        arrow->setArrowType(type);
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setCursor(Qt::ArrowCursor);
        connect(arrow, &QToolButton::clicked, this, [this, delta] { emit spun(delta); });
        arrow->show();
        return arrow;
    };
    up_ = makeArrow(Qt::UpArrow, +1);
    down_ = makeArrow(Qt::DownArrow, -1);
    setTextMargins(0, 0, kArrowWidth, 0);
    placeArrows();
}

void FieldEdit::placeArrows() {
    if (!up_) return;
    const int half = height() / 2;
    up_->setGeometry(width() - kArrowWidth - 1, 1, kArrowWidth, half - 1);
    down_->setGeometry(width() - kArrowWidth - 1, half, kArrowWidth, height() - half - 1);
}

void FieldEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    placeArrows();
}

void FieldEdit::keyPressEvent(QKeyEvent* event) {
    const char32_t ch = isReadOnly() || !keyFilter ? 0 : typedCharacter(event);
    if (ch == 0) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (keyFilter(ch) == KeyVerdict::Accept) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();  // rejected, or the model wrote the text itself
}

void FieldEdit::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    if (!event->isAutoRepeat()) emit keyReleased();
}

void FieldEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (windowLevelReason(event->reason())) return;
    emit focusGained();
    selectAll();
    // A mouse click that brought the focus would place the caret after this: select again
    // once the click is done.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus()) selectAll();
    });
}

void FieldEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!windowLevelReason(event->reason())) emit focusLost();
}

void FieldEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (isReadOnly() || !keyFilter || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Composed text passes the same filter, character by character.
    QString accepted;
    for (const uint cp : event->commitString().toUcs4()) {
        const char32_t ch = cp;
        if (keyFilter(ch) == KeyVerdict::Accept) accepted += QString::fromUcs4(&ch, 1);
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(accepted, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

}  // namespace tessavir::gui
