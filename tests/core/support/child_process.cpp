#include "child_process.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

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

LockHolder::LockHolder(const std::string& path) {
    int locked[2];
    if (::pipe(locked) != 0) return;
    if (::pipe(release_) != 0) {
        ::close(locked[0]);
        ::close(locked[1]);
        return;
    }
    pid_ = startChild([&] {
        const int fd = ::open(path.c_str(), O_RDONLY);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0) return 1;
        char c = 1;
        if (::write(locked[1], &c, 1) != 1) return 1;
        return ::read(release_[0], &c, 1) == 1 ? 0 : 1;
    });
    char c = 0;
    ::close(locked[1]);
    held_ = ::read(locked[0], &c, 1) == 1;
    ::close(locked[0]);
}

bool LockHolder::release() {
    if (pid_ < 0) return false;
    const char c = 0;
    const bool told = ::write(release_[1], &c, 1) == 1;
    const bool ended = waitForChild(std::exchange(pid_, -1)) == 0;
    return told && ended;
}

LockHolder::~LockHolder() {
    release();
    for (int fd : release_)
        if (fd >= 0) ::close(fd);
}

}  // namespace tessavir::testing
