#pragma once
// A small JSON writer for the driver's output.

#include <string>

namespace tessavir {

// The text as a JSON string literal, quotes included; UTF-8 passes through.
std::string jsonString(const std::string& text);

}  // namespace tessavir
