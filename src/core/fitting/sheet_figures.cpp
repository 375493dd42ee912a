/*
 * Builds figures from numbers, percentages, texts or typed input and gives back the text a field
 * shows. The factories set the form, and fieldText chooses the formatting by it.
 */
#include "core/fitting/sheet_figures.h"

#include <utility>

#include "core/common/numbers.h"

namespace tessavir {

Figure Figure::number(double written) {
    Figure f;
    f.form_ = Form::Number;
    f.value_ = fieldValue(written);
    return f;
}

Figure Figure::percent(float value) {
    Figure f;
    f.form_ = Form::Percent;
    f.value_ = floatFieldValue(value);
    return f;
}

// An empty text stays Form::Empty, so shown() is false, unlike number(0). The value is read before
// the text is moved away.
Figure Figure::text(std::string text) {
    Figure f;
    if (text.empty()) return f;
    f.form_ = Form::Text;
    f.value_ = toNumber(text);
    f.text_ = std::move(text);
    return f;
}

// The value is kept as given, with no round trip through text, and fieldText returns nothing for
// this form.
Figure Figure::typed(double value, bool empty) {
    Figure f;
    if (empty) return f;
    f.form_ = Form::Typed;
    f.value_ = value;
    return f;
}

std::string Figure::fieldText() const {
    switch (form_) {
        case Form::Number:
            return formatNumber(value_);
        case Form::Percent:
            return formatFloat(static_cast<float>(value_));
        case Form::Text:
            return text_;
        case Form::Empty:
        case Form::Typed:
            break;
    }
    return {};
}

}  // namespace tessavir
