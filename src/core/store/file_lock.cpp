#include "core/store/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

#include "core/store/file_io.h"

namespace tessavir {
namespace {

constexpr std::chrono::milliseconds kLongestPause{16};

// Whether the locked descriptor still stands for what `path` names now: the same file, or, for
// a lock on the directory of a missing file, a file that is still missing.
bool stillNamed(const FileDescriptor& fd, const std::string& path, bool lockedFile) {
    const FileStamp now = stampOf(path);
    if (!now.exists) return !lockedFile && errno == ENOENT;
    if (!lockedFile) return false;
    const FileStamp held = stampOf(fd);
    return held.device == now.device && held.inode == now.inode;
}

}  // namespace

// The lock is taken on the file itself, not on a lock file beside it: no extra file appears in
// the program directory or beside a shared file, and other programs that lock the file they
// share (as flock(1) does) take part. Since every write replaces the file with a new one, a
// writer that got the lock checks that the name still refers to the locked file, and tries
// again on the new one if not; a writer that keeps state about the file locks the new file
// before it takes the name, so that nobody starts on it before that writer is done. A missing
// file is locked through its directory until it exists.
// flock rather than fcntl locks: an fcntl lock is dropped when the process closes any other
// descriptor of the file, which every read here does.
FileWriteLock::FileWriteLock(const std::string& path, std::chrono::milliseconds longestWait) {
    const WriteTarget resolved = resolveWriteTarget(path);
    if (!resolved.result) return;  // the write is refused anyway
    const std::string& target = resolved.path;
    const auto deadline = std::chrono::steady_clock::now() + longestWait;
    std::chrono::milliseconds pause{1};
    for (;;) {
        bool lockedFile = true;
        // Not through a link that took the name since the chain was resolved.
        FileDescriptor fd(::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
        if (!fd.valid()) {
            if (errno != ENOENT) return;  // unreadable: the write is refused anyway
            lockedFile = false;
            fd = FileDescriptor(
                ::open(directoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (!fd.valid()) return;
        }
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
            if (stillNamed(fd, target, lockedFile)) {
                fd_ = std::move(fd);
                return;
            }
            if (std::chrono::steady_clock::now() >= deadline) return;
            continue;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) return;
        if (std::chrono::steady_clock::now() >= deadline) return;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, kLongestPause);
    }
}

void unlockFile(const FileDescriptor& file) {
    if (file.valid()) ::flock(file.get(), LOCK_UN);
}

}  // namespace tessavir
