#include "child_process.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace tessavir::testing {

int startChild(const std::function<int()>& body, const ChildLimits& limits) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    if (limits.fileSizeBytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limit = {*limits.fileSizeBytes, *limits.fileSizeBytes};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(120);
    }
    // _exit: the child must not run the test program's exit handlers a second time.
    ::_exit(body());
}

int waitForChild(int pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace tessavir::testing
