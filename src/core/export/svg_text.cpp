#include "core/export/svg_text.h"

#include <cstdio>

#include "core/common/utf8.h"

namespace tessavir {

std::string svgColour(Rgb c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06X", c & 0xFFFFFF);
    return buf;
}

namespace {

bool allowedInXml(char32_t c) {
    if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
    return c != 0xFFFE && c != 0xFFFF;
}

}  // namespace

std::string svgEscaped(const std::string& text) {
    std::string out;
    for (const char32_t c : decodeUtf8(text)) {
        if (!allowedInXml(c)) continue;
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                appendUtf8(out, c);
        }
    }
    return out;
}

}  // namespace tessavir
