#pragma once
// UTF-8 as the program holds every text: well-formed sequences only. Text that arrives from
// outside (arguments, files of other programs) is made well-formed once, where it enters.

#include <cstddef>
#include <string>
#include <string_view>

namespace tessavir {

// The length of the well-formed character at text[i], or 0 when the bytes there are not one
// (overlong forms, surrogates, code points above U+10FFFF and cut-off sequences included).
size_t utf8CharLength(std::string_view text, size_t i);
// How many bytes an ill-formed sequence at text[i] spans: the longest start of a character
// that is still well-formed, and at least 1, so that each such stretch becomes one U+FFFD.
size_t utf8IllFormedLength(std::string_view text, size_t i);

bool isValidUtf8(std::string_view text);
// The text with every ill-formed stretch replaced by U+FFFD.
std::string toValidUtf8(std::string_view text);
// The characters of the text; an ill-formed stretch gives U+FFFD.
std::u32string decodeUtf8(std::string_view text);
// Appends a code point; one that UTF-8 cannot carry (a surrogate, above U+10FFFF) as U+FFFD.
void appendUtf8(std::string& out, char32_t ch);

}  // namespace tessavir
