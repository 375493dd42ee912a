// The Tab key's order through a window, as the window model states it; the toolkit passes over
// the controls that are hidden or disabled at the moment.

#include <QWidget>
#include <string>
#include <vector>

#include "core/form/tab_order.h"
#include "gui/form_view.h"

namespace tessavir::gui {

void FormView::orderTabStops() {
    const Form& form = model_.form;
    for (const Binding& b : bindings_) {
        const Control* c = form.find(b.name);
        // A control kept out of the window's view (working fields) is never reached by Tab.
        if (c && b.widget && !b.tabs && outOfView(form, *c)) b.widget->setFocusPolicy(Qt::NoFocus);
    }
    QWidget* previous = nullptr;
    for (const std::string& name : tabOrder(form)) {
        QWidget* widget = widgetOf(name);
        if (!widget) continue;
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

}  // namespace tessavir::gui
