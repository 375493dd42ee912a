#pragma once
// The keystroke filters and the tidying on leaving that the number fields of the small windows
// share: a field's text is its value, so what may be typed and how a text is rewritten is the
// same rule wherever a number is edited.

#include <string>

#include "core/form/window_model.h"

namespace tessavir {

// Digits 0 to 9 and Backspace.
KeyVerdict digitKey(char32_t ch);
// Digits, Backspace, and a "." while `text` holds none yet.
KeyVerdict decimalKey(const std::string& text, char32_t ch);

// The text of the field's value: "0782" becomes "782", an empty text "0".
std::string numberText(const std::string& text);
// The same, except that an empty text stays empty.
std::string numberTextKeepingEmpty(const std::string& text);

}  // namespace tessavir
