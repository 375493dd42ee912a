// Text to number on arbitrary bytes, against the rule read plainly (the longest leading decimal
// number, full-width forms as ASCII, handed whole to strtod): the same double, bit for bit, never
// a NaN or an infinity. Number to text and back keeps the value to the digits written.

#include "core/common/numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"

using tessavir::fuzz::check;

namespace {

// The character at text[i] as ASCII when it is one or a full-width form of one; 0 otherwise.
char plainAscii(std::string_view text, size_t i, size_t& len) {
    const auto c = static_cast<unsigned char>(text[i]);
    len = 1;
    if (c < 0x80) return static_cast<char>(c);
    if (c == 0xE3 && i + 2 < text.size() && text.substr(i, 3) == "\xE3\x80\x80") {
        len = 3;
        return ' ';
    }
    if (c == 0xEF && i + 2 < text.size()) {
        const auto c1 = static_cast<unsigned char>(text[i + 1]);
        const auto c2 = static_cast<unsigned char>(text[i + 2]);
        const unsigned code = c1 == 0xBC   ? 0xFF00 + (c2 - 0x80)
                              : c1 == 0xBD ? 0xFF40 + (c2 - 0x80)
                                           : 0;
        if (code >= 0xFF01 && code <= 0xFF5E) {
            len = 3;
            return static_cast<char>(code - 0xFF00 + 0x20);
        }
    }
    return 0;
}

double plainToNumber(std::string_view text) {
    std::string ascii;
    size_t i = 0, len = 1;
    bool leading = true;
    for (; i < text.size(); i += len) {
        const char c = plainAscii(text, i, len);
        if (leading && (c == ' ' || c == '\t' || c == '\r' || c == '\n')) continue;
        leading = false;
        if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.')) break;
        ascii.push_back(c);
    }
    size_t p = ascii.size() > 0 && (ascii[0] == '+' || ascii[0] == '-') ? 1 : 0;
    size_t digits = 0;
    while (p < ascii.size() && ascii[p] >= '0' && ascii[p] <= '9') ++p, ++digits;
    size_t end = p;
    if (p < ascii.size() && ascii[p] == '.') {
        size_t q = p + 1;
        while (q < ascii.size() && ascii[q] >= '0' && ascii[q] <= '9') ++q, ++digits;
        end = q;
    }
    if (digits == 0) return 0.0;
    const double v = std::strtod(ascii.substr(0, end).c_str(), nullptr);
    return std::isfinite(v) ? v : 0.0;
}

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tessavir;
    const std::string_view text = fuzz::asText(data, size);
    const double value = toNumber(text);
    check(std::isfinite(value));
    check(sameBits(value, plainToNumber(text)));
    check(std::isfinite(wholeNumber(text)));

    const std::string written = formatNumber(value);
    const double back = toNumber(written);
    check(std::isfinite(back));
    check(std::fabs(back - value) <= std::fabs(value) * 1e-12);
    check(formatNumber(back) == written);
    check(std::isfinite(toNumber(formatFloat(toFloat(value)))));
    for (int decimals = 0; decimals <= 4; ++decimals)
        check(std::isfinite(roundHalfAway(value, decimals)));
    return 0;
}
