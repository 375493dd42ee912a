#include "core/form/field_rules.h"

#include "core/common/numbers.h"

namespace tessavir {
namespace {

bool isDigit(char32_t ch) {
    return ch >= U'0' && ch <= U'9';
}

}  // namespace

KeyVerdict digitKey(char32_t ch) {
    return isDigit(ch) || ch == kBackspace ? KeyVerdict::Accept : KeyVerdict::Reject;
}

KeyVerdict decimalKey(const std::string& text, char32_t ch) {
    if (ch == U'.')
        return text.find('.') == std::string::npos ? KeyVerdict::Accept : KeyVerdict::Reject;
    return digitKey(ch);
}

std::string numberText(const std::string& text) {
    return formatNumber(toNumber(text));
}

std::string numberTextKeepingEmpty(const std::string& text) {
    return text.empty() ? text : numberText(text);
}

}  // namespace tessavir
