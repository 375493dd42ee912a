#include "core/store/file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>
#include <vector>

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

std::string directoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string resolveLinks(const std::string& path) {
    // As many links as the system itself follows in one path.
    constexpr int kMaxLinks = 40;
    std::string current = path;
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        const std::string target = readLink(current, static_cast<size_t>(info.st_size));
        if (target.empty()) return {};
        current = target.front() == '/' ? target : directoryOf(current) + "/" + target;
    }
    return {};
}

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
        result.status =
            (errno == ENOENT || errno == ENOTDIR) ? ReadStatus::Missing : ReadStatus::Failed;
        return result;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
        static_cast<unsigned long long>(info.st_size) > maxBytes)
        return result;
    result.stamp = stampFrom(info);
    result.bytes.reserve(static_cast<size_t>(info.st_size));
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            result.bytes.clear();
            return result;
        }
        if (n == 0) break;
        // The file may grow while it is read; the limit holds regardless.
        if (result.bytes.size() + static_cast<size_t>(n) > maxBytes) {
            result.bytes.clear();
            return result;
        }
        result.bytes.append(buffer.data(), static_cast<size_t>(n));
    }
    result.status = ReadStatus::Ok;
    return result;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes,
                         FileDescriptor* lockedNewFile) {
    if (path.empty() || path.back() == '/') return false;
    const std::string target = resolveLinks(path);
    if (target.empty()) return false;
    const std::string dir = directoryOf(target);
    struct stat dirInfo {};
    if (::stat(dir.c_str(), &dirInfo) != 0 || readOnlyByBits(dirInfo)) return false;

    mode_t mode = 0644;
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (exists) {
        if (!S_ISREG(info.st_mode) || readOnlyByBits(info) || ::access(target.c_str(), W_OK) != 0)
            return false;
        mode = info.st_mode & 07777;
    } else if (errno != ENOENT) {
        return false;
    }

    std::string temp = target + ".XXXXXX";
    FileDescriptor fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (!fd.valid()) return false;
    // A file shared with other users stays theirs when the superuser writes it; anyone else
    // cannot give a file away, and the write goes on regardless.
    if (exists && (info.st_uid != ::geteuid() || info.st_gid != ::getegid())) {
        [[maybe_unused]] const int given = ::fchown(fd.get(), info.st_uid, info.st_gid);
    }
    bool written =
        ::fchmod(fd.get(), mode) == 0 && writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    if (lockedNewFile)
        written = written && ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0;
    else
        written = written && fd.close();
    if (!written || ::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    syncDirectory(dir);
    if (lockedNewFile) *lockedNewFile = std::move(fd);
    return true;
}

}  // namespace tessavir
