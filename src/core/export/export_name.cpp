#include "core/export/export_name.h"

#include <string_view>

namespace tessavir {
namespace {

bool forbidden(unsigned char ch) {
    return ch < 0x20 || ch == 0x7f ||
           std::string_view("/\\:*?\"<>|").find(static_cast<char>(ch)) != std::string_view::npos;
}

// A part of the name with its forbidden characters replaced and the blanks around it trimmed.
std::string cleanPart(const std::string& text) {
    std::string out;
    for (const char ch : text) out += forbidden(static_cast<unsigned char>(ch)) ? '-' : ch;
    const size_t first = out.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string exportFileName(const std::string& style, const std::vector<std::string>& sizes,
                           const std::string& tag, const std::string& extension) {
    std::string size;
    for (const std::string& s : sizes) {
        const std::string part = cleanPart(s);
        if (part.empty()) {
            size.clear();
            break;
        }
        size += (size.empty() ? "" : "x") + part;
    }
    std::string name;
    for (const std::string& part : {cleanPart(style), size, cleanPart(tag)}) {
        if (part.empty()) continue;
        name += (name.empty() ? "" : "_") + part;
    }
    // A name that is only its extension would be a hidden file.
    if (name.empty()) name = "tessavir";
    return name + "." + extension;
}

}  // namespace tessavir
