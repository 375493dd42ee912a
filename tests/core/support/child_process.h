#pragma once
// Runs part of a test in a child process: for limits that would bind the whole test program,
// and for several programs that use the same file at once.

#include <functional>
#include <optional>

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

}  // namespace tessavir::testing
