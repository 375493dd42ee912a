#pragma once
// What every fuzz target needs: the input as text, split into parts at a separator byte (so
// that one input carries several texts: names and a file's contents, or a list of arguments),
// and a check whose failure the fuzzer reports as a crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace tessavir::fuzz {

inline std::string_view asText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// At most `most` parts; the last one takes the rest of the input, separators included.
inline std::vector<std::string> splitInput(std::string_view input, char separator, size_t most) {
    std::vector<std::string> parts;
    while (parts.size() + 1 < most) {
        const size_t at = input.find(separator);
        if (at == std::string_view::npos) break;
        parts.emplace_back(input.substr(0, at));
        input.remove_prefix(at + 1);
    }
    parts.emplace_back(input);
    return parts;
}

// A property that must hold; abort() makes the fuzzer save the input.
inline void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace tessavir::fuzz
