#include "gui/form_view.h"

#include <QEvent>
#include <QMouseEvent>
#include <algorithm>

#include "gui/canvas_widget.h"

namespace tessavir::gui {
namespace {

std::vector<FormView*>& registry() {
    static std::vector<FormView*> views;
    return views;
}

}  // namespace

FormView::FormView(WindowModel& model, FormViewOptions options, QWidget* parent)
    : QWidget(parent), model_(model), options_(std::move(options)) {
    setFixedSize(std::max(model_.form.width, 1), std::max(model_.form.height, 1));
    buildMissing();
    for (const std::string& name : options_.raised)
        if (QWidget* w = widgetOf(name)) w->raise();
    registry().push_back(this);
    sync();
}

FormView::~FormView() {
    std::erase(registry(), this);
}

std::vector<FormView*> FormView::liveViews() {
    return registry();
}

void FormView::syncAll() {
    // A sync may close a window (and so end a view): work on a copy, skipping the departed.
    const std::vector<FormView*> views = registry();
    for (FormView* view : views)
        if (std::find(registry().begin(), registry().end(), view) != registry().end()) view->sync();
}

QWidget* FormView::widgetOf(const std::string& name) const {
    const auto it = index_.find(name);
    return it == index_.end() ? nullptr : bindings_[it->second].widget;
}

void FormView::forward(const std::function<void()>& event) {
    event();
    sync();
}

void FormView::sync() {
    buildMissing();
    const Form& form = model_.form;
    if (!everSynced_ || form.revision() != syncedRevision_) {
        for (Binding& binding : bindings_)
            if (const Control* control = form.find(binding.name)) apply(binding, *control);
        syncedRevision_ = form.revision();
        everSynced_ = true;
    }
    for (Binding& binding : bindings_)
        if (binding.canvas)
            if (const Control* control = form.find(binding.name)) applyCanvas(binding, *control);
    emit synced();
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
    const auto it = watched_.constFind(watched);
    if (it == watched_.constEnd()) return QWidget::eventFilter(watched, event);
    const std::string name = it.value();
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
        releaseAfterDoubleClick_ = true;
        forward([&] { model_.doubleClicked(name); });
        // The second press of a double-click is not a second click.
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        if (releaseAfterDoubleClick_) {
            releaseAfterDoubleClick_ = false;
            return true;
        }
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !widget->rect().contains(mouse->position().toPoint())) return false;
        // Buttons, check boxes and radio buttons report their clicks themselves.
        const auto b = index_.find(name);
        if (b == index_.end()) return false;
        const ControlKind kind = bindings_[b->second].kind;
        if (kind == ControlKind::Radio || kind == ControlKind::CheckBox ||
            kind == ControlKind::ListBox || kind == ControlKind::ComboBox)
            return false;
        forward([&] { clickControl(model_, name); });
        return true;  // not a click on the window's background as well
    }
    return false;
}

void FormView::mousePressEvent(QMouseEvent* event) {
    // Accepted, so that the release comes back here as a click on the background.
    if (event->button() == Qt::LeftButton) event->accept();
}

void FormView::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
    event->accept();
    // A click on the window's own background.
    forward([&] { model_.clicked(""); });
}

}  // namespace tessavir::gui
