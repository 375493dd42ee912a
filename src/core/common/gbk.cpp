#include "core/common/gbk.h"

#include <iconv.h>

#include <cerrno>

namespace tessavir {
namespace {

bool isAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Length of the well-formed UTF-8 character at text[i], or 1 when it is malformed, so that a
// bad sequence is skipped as a whole where possible and never loops.
size_t utf8CharLength(std::string_view text, size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t len = 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        len = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        len = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        len = 4;
    if (i + len > text.size()) return 1;
    for (size_t k = 1; k < len; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    return len;
}

enum class OnBadInput { Replace, Fail };

// Runs iconv over the whole input. On a bad or unconvertible character either gives up or
// writes `replacement` and skips the character (`skip` tells how many bytes it spans).
template <typename Skip>
std::optional<std::string> convert(const char* to, const char* from, std::string_view input,
                                   OnBadInput onBad, std::string_view replacement, Skip skip) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out;
    out.reserve(input.size() * 2);
    char buffer[1024];
    size_t pos = 0;
    bool failed = false;
    while (pos < input.size()) {
        char* in = const_cast<char*>(input.data() + pos);
        size_t inLeft = input.size() - pos;
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        const size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        const int err = errno;
        out.append(buffer, static_cast<size_t>(outPtr - buffer));
        pos = input.size() - inLeft;
        if (rc != static_cast<size_t>(-1) || err == E2BIG) continue;
        if (onBad == OnBadInput::Fail) {
            failed = true;
            break;
        }
        out += replacement;
        // EINVAL: an incomplete character at the very end; nothing valid can follow it.
        pos = err == EINVAL ? input.size() : pos + skip(input, pos);
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
    if (failed) return std::nullopt;
    return out;
}

size_t skipOneByte(std::string_view, size_t) {
    return 1;
}

}  // namespace

std::string utf8ToGbk(std::string_view utf8) {
    if (isAscii(utf8)) return std::string(utf8);
    return convert("GBK", "UTF-8", utf8, OnBadInput::Replace, "?", utf8CharLength)
        .value_or(std::string());
}

std::string gbkToUtf8(std::string_view gbk) {
    if (isAscii(gbk)) return std::string(gbk);
    return convert("UTF-8", "GBK", gbk, OnBadInput::Replace, "\xEF\xBF\xBD", skipOneByte)
        .value_or(std::string());
}

std::optional<std::string> utf8ToGbkExact(std::string_view utf8) {
    if (isAscii(utf8)) return std::string(utf8);
    return convert("GBK", "UTF-8", utf8, OnBadInput::Fail, "", skipOneByte);
}

}  // namespace tessavir
