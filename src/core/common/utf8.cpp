#include "core/common/utf8.h"

namespace tessavir {
namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

struct Lead {
    size_t length = 0;  // 0: not a lead byte
    unsigned char secondLow = 0x80, secondHigh = 0xBF;
};

// The well-formed byte sequences of the Unicode standard: the lead byte fixes the length and
// narrows the range of the second byte (which rules out overlong forms, surrogates and code
// points above U+10FFFF); every further byte is 80..BF.
Lead leadOf(unsigned char c) {
    if (c < 0x80) return {1};
    if (c >= 0xC2 && c <= 0xDF) return {2};
    if (c == 0xE0) return {3, 0xA0, 0xBF};
    if (c == 0xED) return {3, 0x80, 0x9F};
    if (c >= 0xE1 && c <= 0xEF) return {3};
    if (c == 0xF0) return {4, 0x90, 0xBF};
    if (c >= 0xF1 && c <= 0xF3) return {4};
    if (c == 0xF4) return {4, 0x80, 0x8F};
    return {};
}

// How many bytes from text[i] on fit the start of a well-formed character.
size_t fittingBytes(std::string_view text, size_t i, const Lead& lead) {
    size_t n = 1;
    while (n < lead.length && i + n < text.size()) {
        const auto c = static_cast<unsigned char>(text[i + n]);
        const unsigned char low = n == 1 ? lead.secondLow : 0x80;
        const unsigned char high = n == 1 ? lead.secondHigh : 0xBF;
        if (c < low || c > high) break;
        ++n;
    }
    return n;
}

}  // namespace

size_t utf8CharLength(std::string_view text, size_t i) {
    const Lead lead = leadOf(static_cast<unsigned char>(text[i]));
    if (lead.length == 0) return 0;
    return fittingBytes(text, i, lead) == lead.length ? lead.length : 0;
}

size_t utf8IllFormedLength(std::string_view text, size_t i) {
    const Lead lead = leadOf(static_cast<unsigned char>(text[i]));
    return lead.length == 0 ? 1 : fittingBytes(text, i, lead);
}

bool isValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t n = utf8CharLength(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string toValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t n = utf8CharLength(text, i);
        if (n > 0) {
            out.append(text, i, n);
            i += n;
        } else {
            out += kReplacement;
            i += utf8IllFormedLength(text, i);
        }
    }
    return out;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const size_t n = utf8CharLength(text, i);
        if (n == 0) {
            out.push_back(U'\uFFFD');
            i += utf8IllFormedLength(text, i);
            continue;
        }
        const auto lead = static_cast<unsigned char>(text[i]);
        char32_t cp = n == 1 ? lead : lead & (0x7F >> n);
        for (size_t k = 1; k < n; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

void appendUtf8(std::string& out, char32_t ch) {
    if ((ch >= 0xD800 && ch <= 0xDFFF) || ch > 0x10FFFF) {
        out += kReplacement;
    } else if (ch < 0x80) {
        out.push_back(static_cast<char>(ch));
    } else if (ch < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else if (ch < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    }
}

}  // namespace tessavir
