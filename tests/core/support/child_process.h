#pragma once
// Runs part of a test in a child process: for limits that would bind the whole test program,
// and for several programs that use the same file at once.

#include <functional>
#include <optional>
#include <string>

namespace tessavir::testing {

struct ChildLimits {
    std::optional<unsigned long> fileSizeBytes;  // RLIMIT_FSIZE, with SIGXFSZ ignored as the
                                                 // programs do
};

// Starts `body` in a forked child and returns its process id; the child exits with what the
// body returns.
int startChild(const std::function<int()>& body, const ChildLimits& limits = {});
// Waits for a child: its exit status, or -1 when it died of a signal.
int waitForChild(int pid);

// Another program that holds an advisory lock (flock) on a file from its start until it is
// released: a writer in the middle of its write, or a hung one.
class LockHolder {
  public:
    // Returns once the lock is held; held() is false when it could not be taken.
    explicit LockHolder(const std::string& path);
    ~LockHolder();
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool held() const { return held_; }
    // Lets the lock go; true when the holder ended as it should.
    bool release();

  private:
    int pid_ = -1;
    int release_[2] = {-1, -1};
    bool held_ = false;
};

}  // namespace tessavir::testing
