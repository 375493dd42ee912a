#include "cli/json_writer.h"

#include <cstdio>

#include "core/common/utf8.h"

namespace tessavir {

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    // Whatever a text holds, the output stays UTF-8.
    for (const unsigned char c : toValidUtf8(text)) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out.push_back(static_cast<char>(c));
                }
        }
    }
    out += "\"";
    return out;
}

}  // namespace tessavir
