#pragma once
// The press list file "gjxtys.ini" of the price calculation: five sections, one per press class
// in the order of the press range window; the fourth and fifth headers carry the names of the
// two custom classes.

#include <optional>
#include <string>
#include <string_view>

namespace tessavir {

// The text with the fourth and fifth section headers renamed to the hex-coded names; every
// other byte stays as it was. An empty name leaves its header as it is. Nothing when the text
// has fewer than five section headers.
std::optional<std::string> renamedPressSections(std::string_view text, const std::string& fourth,
                                                const std::string& fifth);

// The same on the file, replaced atomically and only when its text changes. A missing or
// unreadable file, or one with fewer than five sections, is left alone. False when the file
// should have changed and could not be written.
bool renamePressSections(const std::string& path, const std::string& fourth,
                         const std::string& fifth);

}  // namespace tessavir
