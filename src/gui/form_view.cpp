#include "gui/form_view.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>
#include <utility>

#include "core/form/key_press.h"
#include "gui/canvas_widget.h"
#include "gui/field_edit.h"

namespace tessavir::gui {
namespace {

// Controls whose clicks come from their own signals (or, for edit boxes, from the press);
// the view turns releases into clicks for the others (labels, canvases, panels, texts).
bool reportsOwnClicks(QObject* watched, ControlKind kind) {
    return qobject_cast<QLineEdit*>(watched) || kind == ControlKind::Radio ||
           kind == ControlKind::CheckBox || kind == ControlKind::ListBox ||
           kind == ControlKind::ComboBox;
}

}  // namespace

FormView::FormView(WindowModel& model, ViewRegistry& registry, FormViewOptions options,
                   QWidget* parent)
    : QWidget(parent), model_(model), registry_(registry), options_(std::move(options)) {
    setFixedSize(std::max(model_.form.width, 1), std::max(model_.form.height, 1));
    buildMissing();
    orderTabStops();
    for (const std::string& name : options_.raised)
        if (QWidget* w = widgetOf(name)) w->raise();
    registry_.add(this);
    sync();
}

FormView::~FormView() {
    registry_.remove(this);
}

void FormView::moveRequestedFocus() {
    // Before the window is shown its first focus is chosen where it opens.
    if (model_.form.focusRequest.empty() || !window()->isVisible()) return;
    QWidget* w = widgetOf(std::exchange(model_.form.focusRequest, {}));
    if (!w || !w->isEnabled()) return;
    w->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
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
    // Applying a record can raise an event of its own (disabling the focused edit box moves
    // the focus, and the next box reports it): such an event runs its handler at once, and
    // its changes are picked up by another round here rather than by a nested sync.
    if (syncing_) {
        resyncNeeded_ = true;
        return;
    }
    syncing_ = true;
    constexpr int kMaxRounds = 8;
    for (int round = 0; round < kMaxRounds; ++round) {
        resyncNeeded_ = false;
        applyChanges();
        if (!resyncNeeded_) break;
    }
    syncing_ = false;
    emit synced();
}

void FormView::applyChanges() {
    buildMissing();
    const Form& form = model_.form;
    if (!everSynced_ || form.revision() != syncedRevision_) {
        syncedRevision_ = form.revision();
        everSynced_ = true;
        for (size_t i = 0; i < bindings_.size(); ++i)
            if (const Control* control = form.find(bindings_[i].name))
                apply(bindings_[i], *control);
    }
    for (size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i].canvas)
            if (const Control* control = form.find(bindings_[i].name))
                applyCanvas(bindings_[i], *control);
    moveRequestedFocus();
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        const auto key = keyWatched_.constFind(watched);
        if (key != keyWatched_.constEnd()) {
            // Reported once the button has handled the key (a Space release clicks it).
            const std::string name = key.value();
            QMetaObject::invokeMethod(
                this, [this, name] { forward([&] { model_.keyReleased(name); }); },
                Qt::QueuedConnection);
            return false;
        }
    }
    const auto it = watched_.constFind(watched);
    if (it == watched_.constEnd()) return QWidget::eventFilter(watched, event);
    const std::string name = it.value();
    const auto b = index_.find(name);
    if (b == index_.end()) return false;
    const ControlKind kind = bindings_[b->second].kind;
    if (kind == ControlKind::Edit && event->type() == QEvent::MouseButtonPress) {
        // An edit box reports the press itself (with the keys held at it); the box then takes
        // the focus and places the caret as usual.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
            qobject_cast<QLineEdit*>(watched))
            forward([&] { model_.clicked(name); });
        return false;
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
        forward([&] { model_.doubleClicked(name); });
        if (kind == ControlKind::Radio) {
            // The second press of a double-click is not a second click.
            suppressedClick_ = name;
            return false;
        }
        if (reportsOwnClicks(watched, kind)) return false;  // edits and lists still select
        releaseAfterDoubleClick_ = true;
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        if (reportsOwnClicks(watched, kind)) return false;
        if (releaseAfterDoubleClick_) {
            releaseAfterDoubleClick_ = false;
            return true;
        }
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !widget->rect().contains(mouse->position().toPoint())) return false;
        forward([&] { clickControl(model_, name); });
        return true;  // not a click on the window's background as well
    }
    return false;
}

std::string FormView::focusedControl() const {
    const QWidget* focus = window()->focusWidget();
    // The widget itself, or a part of it (a list's viewport, a combo box's field).
    for (const QWidget* w = focus; w && w != this; w = w->parentWidget())
        for (const Binding& b : bindings_)
            if (b.widget == w) return b.name;
    return {};
}

bool FormView::forwardWindowKey(QKeyEvent* event) {
    Key key = Key::Enter;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            break;
        case Qt::Key_Escape:
            key = Key::Escape;
            break;
        default:
            return false;
    }
    if (event->modifiers() & ~Qt::KeypadModifier) return false;
    event->accept();
    // A held key runs the default button once, not once per repeat.
    if (event->isAutoRepeat()) return true;
    const std::string name = focusedControl();
    forward([&] { pressKey(model_, name, key); });
    // The field that took the focus back has its whole value selected for the next one.
    if (auto* field = qobject_cast<FieldEdit*>(widgetOf(name)); field && field->hasFocus()) {
        const Control& c = model_.form.get(name);
        if (c.selectionStart == 0 && c.selectionLength == c.text.size()) field->selectAll();
    }
    return true;
}

bool FormView::takeSuppressedClick(const std::string& name) {
    if (suppressedClick_ != name) return false;
    suppressedClick_.clear();
    sync();  // Qt may have changed the button's state; the model's stands
    return true;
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
