#include "core/form/tab_order.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace tessavir {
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
        case ControlKind::Table:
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

const Control* containerOf(const Form& form, const Control& c) {
    return c.parent.empty() ? nullptr : form.find(c.parent);
}

// The declared sequence takes the place of its first member in the reading order.
std::vector<std::string> withSequence(const std::vector<std::string>& order,
                                      const std::vector<std::string>& sequence) {
    const auto inSequence = [&](const std::string& name) {
        return std::find(sequence.begin(), sequence.end(), name) != sequence.end();
    };
    std::vector<std::string> result;
    bool placed = false;
    for (const std::string& name : order) {
        if (!inSequence(name)) {
            result.push_back(name);
        } else if (!placed) {
            placed = true;
            for (const std::string& member : sequence)
                if (std::find(order.begin(), order.end(), member) != order.end())
                    result.push_back(member);
        }
    }
    return result;
}

}  // namespace

bool outOfView(const Form& form, const Control& control) {
    int left = 0, top = 0;
    for (const Control* at = &control; at; at = containerOf(form, *at)) {
        left += at->geometry.left;
        top += at->geometry.top;
    }
    return left + control.geometry.width <= 0 || top + control.geometry.height <= 0 ||
           left >= form.width || top >= form.height;
}

std::vector<std::string> tabOrder(const Form& form) {
    const Rows rows(form);
    std::vector<std::pair<Path, std::string>> stops;
    for (const Control& c : form.controls()) {
        if (!takesTab(c.kind) || !c.tabStop || outOfView(form, c)) continue;
        Path path;
        for (const Control* at = &c; at; at = containerOf(form, *at))
            path.emplace_back(rows.of(*at), at->geometry.left, at->geometry.top);
        std::reverse(path.begin(), path.end());
        stops.emplace_back(std::move(path), c.name);
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> order;
    order.reserve(stops.size());
    for (auto& stop : stops) order.push_back(std::move(stop.second));
    return form.tabSequence.empty() ? order : withSequence(order, form.tabSequence);
}

Reach reachOf(const Form& form, const Control& control) {
    for (const Control* p = &control; p; p = containerOf(form, *p)) {
        if (!p->visible || (p != &control && p->kind == ControlKind::TabPage && !p->checked))
            return Reach::Hidden;
        if (!p->enabled) return Reach::Disabled;
    }
    return Reach::Usable;
}

std::string nextTabStop(const Form& form, const std::string& name, bool backwards) {
    std::vector<std::string> order = tabOrder(form);
    if (backwards) std::reverse(order.begin(), order.end());
    const auto at = std::find(order.begin(), order.end(), name);
    // From a control the key does not stop on, the way starts at the beginning.
    const size_t start = at == order.end() ? order.size() - 1 : size_t(at - order.begin());
    for (size_t step = 1; step <= order.size(); ++step) {
        const std::string& candidate = order[(start + step) % order.size()];
        if (candidate == name) break;
        const Control* c = form.find(candidate);
        if (c && reachOf(form, *c) == Reach::Usable) return candidate;
    }
    return name;
}

}  // namespace tessavir
