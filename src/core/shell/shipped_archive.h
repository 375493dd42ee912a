#pragma once
// Unpacking the shipped zip archive into the program directory.

#include <string>
#include <string_view>

namespace tessavir {

// An entry may only name a plain file directly in the target directory: not empty, no path
// separator of either kind, not "." or "..", no control characters.
bool isSafeEntryName(std::string_view name);

// Extracts every entry of the zip file at `zipPath` into `dir` (with a trailing '/'), each
// replacing a file of the same name even when that file is read-only. An archive with any
// unsafe or oversized entry is refused as a whole before anything is written. Returns true
// when every entry was written.
bool unpackArchive(const std::string& zipPath, const std::string& dir);

}  // namespace tessavir
