#include "core/store/write_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tessavir {
namespace {

// As many links as the system itself follows in one path.
constexpr int kMaxLinks = 40;

// The target of one symbolic link, as stored; empty when it cannot be read.
std::string readLink(const std::string& path, size_t sizeHint) {
    std::string target(sizeHint > 0 ? sizeHint + 1 : 256, '\0');
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0) return {};
        if (static_cast<size_t>(n) < target.size()) {
            target.resize(static_cast<size_t>(n));
            return target;
        }
        target.resize(target.size() * 2);  // the link changed or its size was not known
    }
}

// The system's rule for following a link: in a shared directory, only a link of the
// follower's own or of the directory's owner. Nobody else can take such a link away again, so
// the rule cannot be raced.
bool mayFollow(const struct stat& link, const struct stat& directory) {
    return !isSharedDirectory(directory) || link.st_uid == ::geteuid() ||
           link.st_uid == directory.st_uid;
}

}  // namespace

bool isSharedDirectory(const struct stat& directory) {
    return (directory.st_mode & S_ISVTX) && (directory.st_mode & S_IWOTH);
}

std::string directoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

WriteTarget resolveWriteTarget(const std::string& path) {
    WriteTarget t;
    std::string current = path;
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0) {
            // A missing file is created where the chain ends; any other failure is the path's.
            if (errno != ENOENT) t.result = writeFailed(errno);
            t.path = current;
            return t;
        }
        if (!S_ISLNK(info.st_mode)) {
            t.path = current;
            return t;
        }
        const std::string dir = directoryOf(current);
        struct stat dirInfo {};
        if (::stat(dir.c_str(), &dirInfo) != 0) {
            t.result = writeFailed(errno);
            return t;
        }
        if (!mayFollow(info, dirInfo)) {
            t.result = WriteResult{EACCES, true};
            return t;
        }
        const std::string target = readLink(current, static_cast<size_t>(info.st_size));
        if (target.empty()) {
            t.result = writeFailed(errno != 0 ? errno : ENOENT);
            return t;
        }
        current = target.front() == '/' ? target : dir + "/" + target;
    }
    t.result = writeFailed(ELOOP);
    return t;
}

}  // namespace tessavir
