#pragma once
// Whole-file reads and crash-safe whole-file writes for the small files in the program
// directory.

#include <optional>
#include <string>
#include <string_view>

#include "core/store/file_descriptor.h"
#include "core/store/write_result.h"
#include "core/store/write_target.h"

namespace tessavir {

enum class ReadStatus { Ok, Missing, Failed };

// What identifies one version of a file on disk: a write by anyone (an atomic replace makes a
// new inode; an edit in place moves the times or the size) gives a different stamp.
struct FileStamp {
    bool exists = false;
    unsigned long long device = 0, inode = 0, size = 0;
    long long modifiedSeconds = 0, modifiedNanoseconds = 0;
    long long changedSeconds = 0, changedNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at `path` as it is now; a missing file has the empty stamp.
FileStamp stampOf(const std::string& path);
// The stamp of an open file.
FileStamp stampOf(const FileDescriptor& fd);

// Opens a file for reading; a pipe under its name does not block.
FileDescriptor openForReading(const std::string& path);

struct FileContent {
    ReadStatus status = ReadStatus::Failed;
    int error = 0;  // the system's error number when the file could not be read
    std::string bytes;
    FileStamp stamp;  // of the file that was read, taken from the open file
};

// Files above this size are not settings or archive entries of ours; they are left alone
// rather than pulled into memory.
inline constexpr size_t kMaxFileBytes = 64u * 1024 * 1024;

// Reads a regular file whole. Missing means the path does not exist; anything that is not a
// readable regular file of at most `maxBytes` (a directory, a pipe, a huge file) is Failed.
FileContent readWholeFile(const std::string& path, size_t maxBytes = kMaxFileBytes);

// Replaces `path` with `bytes` so that a crash leaves either the old or the new file: the data
// goes to a temporary file beside it (see temporary_files.h), is flushed to the disk and renamed
// over the original, then the directory is flushed. A symbolic link stays a link: its target is
// replaced, beside the target, when the system's rule lets a link be followed (write_target.h).
// An existing file keeps its permission bits and, where the system allows, its owner; a new one
// gets 0666 less the umask, as with any program. A read-only file, or any file in a read-only
// directory, is not replaced, whoever runs the program: read-only means no write permission bit
// at all, which even the superuser respects here. On failure the original is untouched, no
// temporary file is left, and the result holds the system's reason (a full disk or a file-size
// limit included).
//
// With `lockedNewFile`, the new file is locked (flock) before it takes the name and handed back
// open and locked: a writer holding the old file's lock thus keeps others off the new file
// until it has taken its stamp and releases it.
WriteResult writeFileAtomically(const std::string& path, std::string_view bytes,
                                FileDescriptor* lockedNewFile = nullptr);

}  // namespace tessavir
