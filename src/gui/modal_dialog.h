#pragma once
// A modal window for any window model: its form view in a dialog that closes when the model
// says the window has closed.

#include <QDialog>

#include "gui/form_view.h"

namespace tessavir::gui {

class ModalDialog : public QDialog {
    Q_OBJECT

  public:
    ModalDialog(WindowModel& model, ViewRegistry& registry, FormViewOptions options,
                QWidget* parent = nullptr);
    FormView* view() const { return view_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the window as its title-bar button would.
    void reject() override;

  private:
    void followModel();

    WindowModel& model_;
    FormView* view_;
    bool focusPlaced_ = false;
};

}  // namespace tessavir::gui
