#pragma once
// A profile (INI) file with the lookup rules of the Windows profile functions: section and key
// names match without regard to ASCII letter case, the first matching section and within it
// the first matching key win, and blanks around names and values do not count. Lines this
// code does not change (other programs' sections, comments, stray text) are kept byte for
// byte, their own line ends included; lines it writes end in CR LF.

#include <optional>
#include <string>
#include <string_view>

namespace tessavir {

// The text-level operations. The editing ones return true when the text changed.
std::optional<std::string> findProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key);
bool setProfileValue(std::string& text, std::string_view section, std::string_view key,
                     std::string_view value);
// Removes every matching key of the first matching section (so that a later read finds none).
bool removeProfileKey(std::string& text, std::string_view section, std::string_view key);
// Removes every matching section with all its lines.
bool removeProfileSection(std::string& text, std::string_view section);

// The same on a file. A missing or unreadable file reads as having no keys. Writes replace
// the file atomically and only when its text changes; a missing file is created by
// writeProfileValue only. They return false when the file could not be written (or the names
// cannot be stored: a line break in any of them, "=" in a key, "]" in a section name).
std::optional<std::string> readProfileValue(const std::string& path, std::string_view section,
                                            std::string_view key);
bool writeProfileValue(const std::string& path, std::string_view section, std::string_view key,
                       std::string_view value);
bool deleteProfileKey(const std::string& path, std::string_view section, std::string_view key);
bool deleteProfileSection(const std::string& path, std::string_view section);

}  // namespace tessavir
