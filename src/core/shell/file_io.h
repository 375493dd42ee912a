#pragma once
// Whole-file reads and crash-safe whole-file writes for the small files in the program
// directory.

#include <optional>
#include <string>
#include <string_view>

namespace tessavir {

enum class ReadStatus { Ok, Missing, Failed };

struct FileContent {
    ReadStatus status = ReadStatus::Failed;
    std::string bytes;
};

// Files above this size are not settings or archive entries of ours; they are left alone
// rather than pulled into memory.
inline constexpr size_t kMaxFileBytes = 64u * 1024 * 1024;

// Reads a regular file whole. Missing means the path does not exist; anything that is not a
// readable regular file of at most `maxBytes` (a directory, a pipe, a huge file) is Failed.
FileContent readWholeFile(const std::string& path, size_t maxBytes = kMaxFileBytes);

// Replaces `path` with `bytes` so that a crash leaves either the old or the new file: the data
// goes to a temporary file beside it, is flushed to the disk and renamed over the original,
// then the directory is flushed. An existing file keeps its permission bits; a read-only file
// is not replaced. Returns false, with the original untouched, when any step fails.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace tessavir
