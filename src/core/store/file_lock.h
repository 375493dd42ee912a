#pragma once
// The advisory lock that writers of a shared file hold around one read-modify-write, so that two
// programs changing different keys at the same moment both keep their change. Readers take no
// lock: a writer replaces the file in one step, so a reader always sees a whole file.

#include <chrono>
#include <string>

#include "core/store/file_descriptor.h"

namespace tessavir {

class FileWriteLock {
  public:
    // How long a writer waits for another's lock: a writer that holds it for longer (a hung
    // program) does not stop this one, which goes on without the lock.
    static constexpr std::chrono::milliseconds kUsualWait{2000};

    // Locks the file that a write to `path` would change (symbolic links followed as a write
    // follows them), waiting at most `longestWait` for another writer.
    explicit FileWriteLock(const std::string& path,
                           std::chrono::milliseconds longestWait = kUsualWait);
    FileWriteLock(const FileWriteLock&) = delete;
    FileWriteLock& operator=(const FileWriteLock&) = delete;

    bool held() const { return fd_.valid(); }

  private:
    FileDescriptor fd_;  // closing it releases the lock
};

// Releases the lock on a file that stays open (one that writeFileAtomically handed back).
void unlockFile(const FileDescriptor& file);

}  // namespace tessavir
