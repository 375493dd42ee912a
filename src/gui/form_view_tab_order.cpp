// The Tab key's order through a window: the reading order of the controls, row by row from the
// top and left to right in a row, each container read whole where it stands.

#include <QWidget>
#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "gui/form_view.h"

namespace tessavir::gui {
namespace {

// Controls whose tops differ by no more than this stand in one row.
constexpr int kRowTolerance = 8;

bool takesTab(ControlKind kind) {
    switch (kind) {
        case ControlKind::Edit:
        case ControlKind::Button:
        case ControlKind::CheckBox:
        case ControlKind::Radio:
        case ControlKind::ListBox:
        case ControlKind::ComboBox:
            return true;
        default:
            return false;
    }
}

// Where a control stands at each level, from the window down to the control itself: the row
// among its container's controls, then its left and its top.
using Path = std::vector<std::tuple<int, int, int>>;

// The rows of each container: tops closer than the tolerance to the previous one join its row.
class Rows {
  public:
    explicit Rows(const Form& form) {
        std::map<std::string, std::vector<int>> tops;
        for (const Control& c : form.controls()) tops[c.parent].push_back(c.geometry.top);
        for (auto& [parent, list] : tops) {
            std::sort(list.begin(), list.end());
            int row = 0;
            for (size_t i = 0; i < list.size(); ++i) {
                if (i > 0 && list[i] - list[i - 1] > kRowTolerance) ++row;
                rows_[{parent, list[i]}] = row;
            }
        }
    }
    int of(const Control& c) const { return rows_.at({c.parent, c.geometry.top}); }

  private:
    std::map<std::pair<std::string, int>, int> rows_;
};

}  // namespace

void FormView::orderTabStops() {
    const Form& form = model_.form;
    const Rows rows(form);
    struct Stop {
        Path path;
        QWidget* widget;
    };
    std::vector<Stop> stops;
    for (const Binding& b : bindings_) {
        const Control* c = form.find(b.name);
        if (!c || !b.widget || b.tabs || !takesTab(c->kind)) continue;
        Path path;
        int left = 0, top = 0;
        for (const Control* at = c; at; at = at->parent.empty() ? nullptr : form.find(at->parent)) {
            path.emplace_back(rows.of(*at), at->geometry.left, at->geometry.top);
            left += at->geometry.left;
            top += at->geometry.top;
        }
        // A control kept out of the window's view (working fields) is never reached by Tab.
        if (left + c->geometry.width <= 0 || top + c->geometry.height <= 0 || left >= form.width ||
            top >= form.height) {
            b.widget->setFocusPolicy(Qt::NoFocus);
            continue;
        }
        std::reverse(path.begin(), path.end());
        stops.push_back({std::move(path), b.widget});
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Stop& a, const Stop& b) { return a.path < b.path; });
    for (size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1].widget, stops[i].widget);
}

}  // namespace tessavir::gui
