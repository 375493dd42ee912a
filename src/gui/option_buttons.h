#pragma once
// Check boxes and radio buttons that take a click anywhere in their rectangle, as the
// platform's do, not only on the box and its caption.

#include <QCheckBox>
#include <QRadioButton>

namespace tessavir::gui {

class OptionCheckBox : public QCheckBox {
    Q_OBJECT

  public:
    using QCheckBox::QCheckBox;

  protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class OptionRadioButton : public QRadioButton {
    Q_OBJECT

  public:
    using QRadioButton::QRadioButton;

  protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace tessavir::gui
