#pragma once
// The press list file "gjxtys.ini" of the price calculation: five sections, one per press class
// in the order of the press range window; the fourth and fifth headers carry the names of the
// two custom classes.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/store/write_result.h"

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

// Renames the sections and stores the names elsewhere (`storeNames`, the settings) as one
// change: both happen or neither. When the press list cannot be written, `storeNames` is not
// run; when `storeNames` fails, the press list gets back the text it had. The press list stays
// locked throughout. The result is the failure that stopped the change.
WriteResult renamePressSectionsWith(const std::string& path, const std::string& fourth,
                                    const std::string& fifth,
                                    const std::function<WriteResult()>& storeNames);

}  // namespace tessavir
