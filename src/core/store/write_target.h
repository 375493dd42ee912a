#pragma once
// The file that a write to a path changes: symbolic links are followed by this program itself,
// one at a time, by the rule the system applies when it follows them (fs.protected_symlinks).

#include <sys/stat.h>

#include <string>

#include "core/store/write_result.h"

namespace tessavir {

struct WriteTarget {
    std::string path;    // no link at its last component, when it was resolved
    WriteResult result;  // why the path has no target a write may change
};

// Follows the links of the path's last component to the file they lead to, which need not
// exist yet. A link in a sticky directory that everyone may write to (the shared temporary
// directory) is followed only when it belongs to the writer or to the directory's owner, as the
// system itself decides; another is refused (EACCES). A chain that does not end gives ELOOP.
WriteTarget resolveWriteTarget(const std::string& path);

// A directory that is sticky and writable by everyone, as the shared temporary directory is:
// anyone may put a file or a link there, and only its owner can take it away again.
bool isSharedDirectory(const struct stat& directory);

// The directory part of a path ("." for a bare name).
std::string directoryOf(const std::string& path);

}  // namespace tessavir
