#include "core/store/file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>
#include <vector>

#include "core/store/temporary_files.h"

namespace tessavir {
namespace {

bool writeAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

void syncDirectory(const std::string& dir) {
    FileDescriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) ::fsync(fd.get());
}

// No write permission bit for anyone: the owner's way of saying "do not change this".
bool readOnlyByBits(const struct stat& info) {
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// A file that another user left in a directory that is sticky and writable by everyone: the
// system refuses to open it for writing there (fs.protected_regular), and a superuser's write,
// which keeps a file's owner, would hand that user what was written.
bool anotherUsersInSharedDirectory(const struct stat& file, const struct stat& directory) {
    return isSharedDirectory(directory) && file.st_uid != ::geteuid() &&
           file.st_uid != directory.st_uid;
}

FileStamp stampFrom(const struct stat& info) {
    FileStamp s;
    s.exists = true;
    s.device = static_cast<unsigned long long>(info.st_dev);
    s.inode = static_cast<unsigned long long>(info.st_ino);
    s.size = static_cast<unsigned long long>(info.st_size);
    s.modifiedSeconds = info.st_mtim.tv_sec;
    s.modifiedNanoseconds = info.st_mtim.tv_nsec;
    s.changedSeconds = info.st_ctim.tv_sec;
    s.changedNanoseconds = info.st_ctim.tv_nsec;
    return s;
}

}  // namespace

FileStamp stampOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {};
    return stampFrom(info);
}

FileDescriptor openForReading(const std::string& path) {
    // Non-blocking so that a pipe under the file's name cannot stall the program.
    return FileDescriptor(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
}

FileStamp stampOf(const FileDescriptor& fd) {
    struct stat info {};
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0) return {};
    return stampFrom(info);
}

FileContent readWholeFile(const std::string& path, size_t maxBytes) {
    FileContent result;
    const FileDescriptor fd = openForReading(path);
    if (!fd.valid()) {
        result.error = errno;
        result.status =
            (errno == ENOENT || errno == ENOTDIR) ? ReadStatus::Missing : ReadStatus::Failed;
        return result;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        result.error = errno;
        return result;
    }
    if (!S_ISREG(info.st_mode) || info.st_size < 0 ||
        static_cast<unsigned long long>(info.st_size) > maxBytes) {
        result.error = S_ISDIR(info.st_mode) ? EISDIR : S_ISREG(info.st_mode) ? EFBIG : EINVAL;
        return result;
    }
    result.stamp = stampFrom(info);
    result.bytes.reserve(static_cast<size_t>(info.st_size));
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            result.error = errno;
            result.bytes.clear();
            return result;
        }
        if (n == 0) break;
        // The file may grow while it is read; the limit holds regardless.
        if (result.bytes.size() + static_cast<size_t>(n) > maxBytes) {
            result.error = EFBIG;
            result.bytes.clear();
            return result;
        }
        result.bytes.append(buffer.data(), static_cast<size_t>(n));
    }
    result.status = ReadStatus::Ok;
    return result;
}

WriteResult writeFileAtomically(const std::string& path, std::string_view bytes,
                                FileDescriptor* lockedNewFile) {
    if (path.empty()) return writeFailed(ENOENT);
    if (path.back() == '/') return writeFailed(EISDIR);
    const WriteTarget resolved = resolveWriteTarget(path);
    if (!resolved.result) return resolved.result;
    const std::string& target = resolved.path;
    const std::string dir = directoryOf(target);
    struct stat dirInfo {};
    if (::stat(dir.c_str(), &dirInfo) != 0) return writeFailed(errno);
    if (readOnlyByBits(dirInfo)) return writeFailed(EACCES);

    // The chain was resolved here: the file at its end is examined without following a link
    // that may have taken its place since.
    struct stat info {};
    const bool exists = ::lstat(target.c_str(), &info) == 0;
    if (exists) {
        if (S_ISLNK(info.st_mode)) return writeFailed(ELOOP);
        if (S_ISDIR(info.st_mode)) return writeFailed(EISDIR);
        if (!S_ISREG(info.st_mode)) return writeFailed(EINVAL);
        if (readOnlyByBits(info) || anotherUsersInSharedDirectory(info, dirInfo))
            return writeFailed(EACCES);
        if (::access(target.c_str(), W_OK) != 0) return writeFailed(errno);
    } else if (errno != ENOENT) {
        return writeFailed(errno);
    }

    // A new file gets what the umask leaves of 0666; a replaced one keeps its bits, set before
    // a byte is written.
    TemporaryFile temp = createTemporaryBeside(target, exists ? 0600 : 0666);
    if (!temp.result) return temp.result;
    const int fd = temp.fd.get();
    // A file shared with other users stays theirs when the superuser writes it; anyone else
    // cannot give a file away, and the write goes on regardless.
    if (exists && (info.st_uid != ::geteuid() || info.st_gid != ::getegid())) {
        [[maybe_unused]] const int given = ::fchown(fd, info.st_uid, info.st_gid);
    }
    int error = 0;
    if (exists && ::fchmod(fd, info.st_mode & 07777) != 0)
        error = errno;
    else if (!writeAll(fd, bytes) || ::fsync(fd) != 0 ||
             ::rename(temp.path.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temp.path.c_str());
        return writeFailed(error);
    }
    syncDirectory(dir);
    // The temporary file was locked from its creation: that lock is now the new file's.
    if (lockedNewFile) *lockedNewFile = std::move(temp.fd);
    return {};
}

}  // namespace tessavir
