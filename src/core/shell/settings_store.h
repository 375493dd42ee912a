#pragma once
// The settings file: an INI file whose section names, key names and values are GBK text stored
// as upper-case hex digits. There is no in-memory copy: every read goes to the file and every
// write reaches the disk before the call returns.

#include <string>

namespace tessavir {

// Reads `key` of `section`; a missing file, section or key gives `defaultText`. Texts are UTF-8.
std::string readSetting(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& defaultText = "");

// An empty key deletes the section, an empty value deletes the key; otherwise writes the value.
// A write the system refuses is ignored: the caller carries on.
void writeSetting(const std::string& path, const std::string& section, const std::string& key,
                  const std::string& value);

// Each GBK byte of the text as two upper-case hex digits.
std::string hexEncodeText(const std::string& utf8);
// Pairs of hex digits (either case) to GBK bytes, up to the first zero byte, as UTF-8.
std::string hexDecodeText(const std::string& hex);

}  // namespace tessavir
