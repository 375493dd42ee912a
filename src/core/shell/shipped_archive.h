#pragma once
// Unpacking the shipped zip archive into the program directory.

#include <functional>
#include <string>
#include <string_view>

#include "core/store/file_descriptor.h"
#include "core/store/write_result.h"

namespace tessavir {

// An entry may only name a plain file directly in the target directory: not empty, no path
// separator of either kind, not "." or "..", no control characters.
bool isSafeEntryName(std::string_view name);

// Reads the zip archive held in `zipBytes` and hands each entry's name and contents to `take`,
// in the archive's order. An archive with any unsafe or oversized entry is refused as a whole
// before anything is handed on; an entry that cannot be read is left out. Returns true when
// every entry was handed on.
using ArchiveEntrySink = std::function<void(const std::string& name, const std::string& bytes)>;
bool readArchive(std::string_view zipBytes, const ArchiveEntrySink& take);

// Writes one unpacked entry into `dir` (with a trailing '/'), replacing a file of the same name
// even when that file is read-only.
WriteResult writeArchiveEntry(const std::string& dir, const std::string& name,
                              const std::string& bytes, FileDescriptor* lockedNewFile = nullptr);

// Extracts every entry of the zip file at `zipPath` into `dir` (with a trailing '/'), as
// readArchive and writeArchiveEntry do. Returns true when every entry was written.
bool unpackArchive(const std::string& zipPath, const std::string& dir);

}  // namespace tessavir
