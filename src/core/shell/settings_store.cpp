#include "core/shell/settings_store.h"

#include "core/common/gbk.h"
#include "core/shell/ini_file.h"

namespace tessavir {
namespace {

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string hexEncodeText(const std::string& utf8) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const std::string gbk = utf8ToGbk(utf8);
    std::string hex;
    hex.reserve(gbk.size() * 2);
    for (const char c : gbk) {
        const auto byte = static_cast<unsigned char>(c);
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
    }
    return hex;
}

std::string hexDecodeText(const std::string& hex) {
    std::string gbk;
    gbk.reserve(hex.size() / 2);
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int high = hexDigitValue(hex[i]);
        const int low = hexDigitValue(hex[i + 1]);
        // Only hex digits are ever written; a pair with anything else in it (a hand edit, a
        // damaged file) ends the text there, as a zero byte does, rather than guessing.
        if (high < 0 || low < 0) break;
        const auto byte = static_cast<char>(high * 16 + low);
        if (byte == '\0') break;
        gbk += byte;
    }
    return gbkToUtf8(gbk);
}

std::string readSetting(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& defaultText) {
    if (section.empty() || key.empty()) return defaultText;
    // No length cap: a long value reads back whole instead of being cut at 5 119 bytes.
    const auto stored = readProfileValue(path, hexEncodeText(section), hexEncodeText(key));
    const std::string text = stored ? *stored : defaultText;
    // The default is compared uncoded, as the stored text would be.
    if (!text.empty() && text != defaultText) return hexDecodeText(text);
    return text;
}

void writeSetting(const std::string& path, const std::string& section, const std::string& key,
                  const std::string& value) {
    if (section.empty()) return;
    const std::string hexSection = hexEncodeText(section);
    if (key.empty()) {
        deleteProfileSection(path, hexSection);
    } else if (value.empty()) {
        deleteProfileKey(path, hexSection, hexEncodeText(key));
    } else {
        writeProfileValue(path, hexSection, hexEncodeText(key), hexEncodeText(value));
    }
}

}  // namespace tessavir
