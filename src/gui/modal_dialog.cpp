#include "gui/modal_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

#include "gui/qt_text.h"

namespace tessavir::gui {

ModalDialog::ModalDialog(WindowModel& model, ViewRegistry& registry, FormViewOptions options,
                         QWidget* parent)
    : QDialog(parent),
      model_(model),
      view_(new FormView(model, registry, std::move(options), this)) {
    setWindowTitle(toQt(model.form.title));
    setFixedSize(view_->size());
    // A window the model places itself; otherwise the platform centres it on its owner.
    if (model.form.left != 0 || model.form.top != 0) move(model.form.left, model.form.top);
    connect(view_, &FormView::synced, this, &ModalDialog::followModel);
}

void ModalDialog::followModel() {
    if (model_.closed && isVisible()) done(QDialog::Accepted);
}

void ModalDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (focusPlaced_) return;
    focusPlaced_ = true;
    // Once the dialog is up, so that the field hears of its focus as from the user.
    QTimer::singleShot(0, this, [this] { view_->focusInitialField(); });
}

void ModalDialog::closeEvent(QCloseEvent* event) {
    if (!model_.closed) view_->forward([this] { model_.closeRequested(); });
    if (model_.closed) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
}

void ModalDialog::keyPressEvent(QKeyEvent* event) {
    if (!view_->forwardWindowKey(event)) QDialog::keyPressEvent(event);
}

void ModalDialog::reject() {
    if (!model_.closed) view_->forward([this] { model_.closeRequested(); });
    if (model_.closed) QDialog::reject();
}

}  // namespace tessavir::gui
