#pragma once
// A small JSON writer for the driver's output.

#include <string>
#include <string_view>

namespace tessavir {

// The text as a JSON string literal, quotes included; well-formed UTF-8 passes through, and an
// ill-formed stretch becomes U+FFFD.
std::string jsonString(std::string_view text);

}  // namespace tessavir
