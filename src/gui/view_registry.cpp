#include "gui/view_registry.h"

#include <QtGlobal>
#include <algorithm>

#include "gui/form_view.h"

namespace tessavir::gui {

ViewRegistry::~ViewRegistry() {
    // A view outliving its registry would leave it through a dangling reference.
    Q_ASSERT(views_.empty());
}

void ViewRegistry::add(FormView* view) {
    views_.push_back(view);
}

void ViewRegistry::remove(FormView* view) {
    std::erase(views_, view);
}

bool ViewRegistry::contains(const FormView* view) const {
    return std::find(views_.begin(), views_.end(), view) != views_.end();
}

void ViewRegistry::syncAll() const {
    // A sync may close a window (and so end a view): work on a copy, skipping the departed.
    const std::vector<FormView*> views = views_;
    for (FormView* view : views)
        if (contains(view)) view->sync();
}

}  // namespace tessavir::gui
