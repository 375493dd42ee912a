#include "core/shell/dimension_fields.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/box/style_descriptor.h"
#include "core/common/numbers.h"
#include "core/shell/box_view.h"
#include "core/shell/main_window.h"
#include "core/shell/results.h"

namespace tessavir {
namespace {

struct Stepper {
    const char* plus;
    const char* minus;
    const char* field;
};
constexpr std::array<Stepper, 7> kSteppers = {{
    {"按钮2", "按钮3", "长"},
    {"按钮10", "按钮11", "宽"},
    {"按钮8", "按钮9", "高"},
    {"按钮4", "按钮5", "插舌"},
    {"按钮14", "按钮15", "内舌"},
    {"按钮12", "按钮13", "粘位"},
    {"按钮6", "按钮7", "底高"},
}};

bool isDigit(char32_t ch) {
    return ch >= U'0' && ch <= U'9';
}

void redrawAndClear(MainWindow& w) {
    updateBoxView(w);
    resetResults(w);
}

}  // namespace

bool isDimensionField(const std::string& name) {
    return std::find(kDimensionFields.begin(), kDimensionFields.end(), name) !=
           kDimensionFields.end();
}

bool isUnfoldedField(const std::string& name) {
    return name == "展开长" || name == "展开宽";
}

std::optional<KeyVerdict> dimensionFilterKey(MainWindow& w, const std::string& name, char32_t ch) {
    if (!isDimensionField(name) && !isUnfoldedField(name)) return std::nullopt;
    if (isDigit(ch) || ch == kBackspace) return KeyVerdict::Accept;
    if (name == "底高" && ch == U'+') {
        // "+" starts a height relative to half the width; it replaces the whole text and the
        // caret stands after it, so that digits follow it.
        w.writeText(name, "+");
        Control& c = w.form.at(name);
        c.selectionStart = c.text.size();
        c.selectionLength = 0;
        return KeyVerdict::Handled;
    }
    return KeyVerdict::Reject;
}

bool dimensionFocusOut(MainWindow& w, const std::string& name) {
    if (!isDimensionField(name) && !isUnfoldedField(name)) return false;
    const std::string text = w.text(name);
    // The tidied text is written back even when it reads the same, and the write is reported
    // like any other (the unfolded fields ignore what the system writes).
    if (name == "底高" && !text.empty() && text[0] == '+') {
        const double rest = toNumber(std::string_view(text).substr(1));
        w.writeText(name, formatNumber(truncDiv(w.number("宽"), 2) + rest));
    } else {
        w.writeText(name, formatNumber(toNumber(text)));
    }
    return true;
}

bool dimensionTextChanged(MainWindow& w, const std::string& name) {
    if (!isDimensionField(name)) return isUnfoldedField(name);  // system writes raise nothing
    updateBoxView(w);
    if (name == "锁舌") {
        w.form.at("有无锁舌按钮").caption = w.text("锁舌") == "0" ? "有" : "无";
    }
    resetResults(w);
    const StyleDescriptor& style = describeStyle(w.style);
    if (name == "宽" && style.bottomFromWidth) {
        w.writeText("底高", formatNumber(truncDiv(w.number("宽"), 2) + 15));
    }
    if (name == "高" && style.sideFromHeight) {
        w.writeText("锁舌", formatNumber(truncDiv(w.number("高"), 2) + 20));
        if (greater(w.number("锁舌"), w.number("高"))) w.writeText("锁舌", w.text("高"));
    }
    return true;
}

bool dimensionKeyReleased(MainWindow& w, const std::string& name) {
    if (!isUnfoldedField(name)) return isDimensionField(name);
    redrawAndClear(w);
    return true;
}

bool dimensionClicked(MainWindow& w, const std::string& name) {
    for (const Stepper& s : kSteppers) {
        const double value = w.number(s.field);
        if (name == s.plus) {
            w.writeText(s.field, formatNumber(value + 5));
            return true;
        }
        if (name == s.minus) {
            // The − button never takes a value to zero or below; a value it keeps is still
            // written back, and the write clears the results like any other.
            w.writeText(s.field, formatNumber(greater(value - 5, 0) ? value - 5 : value));
            return true;
        }
    }
    if (name == "有无锁舌按钮") {
        w.writeText("锁舌", w.text("锁舌") == "0" ? "15" : "0");
        w.form.at("有无锁舌按钮").caption = w.text("锁舌") == "0" ? "有" : "无";
        return true;
    }
    return false;
}

bool dimensionSpin(MainWindow& w, const std::string& name, int delta) {
    // A field with steppers steps as they do (Up and Down in the field).
    for (const Stepper& s : kSteppers)
        if (name == s.field) return dimensionClicked(w, delta > 0 ? s.plus : s.minus);
    if (!isUnfoldedField(name)) return false;
    // Down stops above zero, as the steppers do: a flat has a size.
    const double value = w.number(name);
    const double stepped = value + delta;
    w.setText(name, formatNumber(delta > 0 || greater(stepped, 0) ? stepped : value));
    redrawAndClear(w);
    return true;
}

}  // namespace tessavir
