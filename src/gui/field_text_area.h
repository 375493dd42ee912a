#pragma once
// A multi-line edit box whose typed characters, line breaks included, pass the window model's
// keystroke filter before they reach the text. Tab moves on to the next control.

#include <QPlainTextEdit>

#include "gui/typed_key.h"

namespace tessavir::gui {

class FieldTextArea : public QPlainTextEdit {
    Q_OBJECT

  public:
    explicit FieldTextArea(QWidget* parent = nullptr);

    KeyFilter keyFilter;

  signals:
    void focusGained();
    void focusLost();
    void keyReleased();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
};

}  // namespace tessavir::gui
