/*
 * Runs the driver as a child process, gathers both output streams and its exit status, and picks
 * values out of the JSON it prints. Tests pass CliRun::out to the readers, which search for exact
 * punctuation and spacing instead of parsing. The two that look up a control return a bracketed
 * text when it is absent, so a failed comparison shows the cause. Calls share no state.
 */
#include "cli_runner.h"

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace tessavir::testing {

CliRun runCli(const std::vector<std::string>& args, std::optional<unsigned long> fileSizeLimit) {
    // Pipes rather than files: a file-size limit binds the driver's files, not what it prints.
    int out[2], err[2];
    CliRun run;
    if (pipe(out) != 0 || pipe(err) != 0) return run;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        dup2(err[1], 2);
        for (int fd : {out[0], out[1], err[0], err[1]}) close(fd);
        // Set after fork, so the limit binds the child alone; it survives execv.
        if (fileSizeLimit) {
            const struct rlimit limit = {*fileSizeLimit, *fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        // argv only points into program and copy, so both must stay alive and unchanged until
        // execv.
        std::vector<char*> argv;
        std::string program = TESSAVIR_CLI;
        argv.push_back(program.data());
        std::vector<std::string> copy = args;
        for (std::string& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only if execv fails. _exit skips the exit handlers and stdio buffers inherited
        // from the test process.
        _exit(127);
    }
    // While the parent holds a write end, read never reports end of file and the loop below cannot
    // finish.
    close(out[1]);
    close(err[1]);
    struct pollfd streams[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* texts[2] = {&run.out, &run.err};
    int open = 2;
    char buffer[65536];
    // Both pipes are drained together: reading one to its end first could block a child that has
    // filled the other.
    while (open > 0 && poll(streams, 2, -1) > 0) {
        for (int k = 0; k < 2; ++k) {
            if (streams[k].fd < 0 || streams[k].revents == 0) continue;
            const ssize_t n = read(streams[k].fd, buffer, sizeof buffer);
            if (n > 0) {
                texts[k]->append(buffer, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                close(streams[k].fd);
                // poll skips negative descriptors.
                streams[k].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A run ended by a signal gives -1, like one that never started.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string controlValue(const std::string& json, const std::string& control,
                         const std::string& key) {
    const size_t at = json.find("\"" + control + "\": {");
    if (at == std::string::npos) return "<no control>";
    const size_t end = json.find('}', at);
    const std::string object = json.substr(at, end - at);
    const size_t k = object.find("\"" + key + "\": ");
    if (k == std::string::npos) return "<no key>";
    // The 4 covers two quotes, colon and space: "text": is followed by its value 8 characters on.
    size_t v = k + key.size() + 4;
    if (object[v] == '"') {
        const size_t close = object.find('"', v + 1);
        return object.substr(v + 1, close - v - 1);
    }
    // object stops before its brace, so the last unquoted value runs to the end.
    size_t stop = object.find_first_of(",}", v);
    return object.substr(v, stop == std::string::npos ? std::string::npos : stop - v);
}

std::vector<std::string> controlItems(const std::string& json, const std::string& control) {
    std::vector<std::string> items;
    const size_t at = json.find("\"" + control + "\": {");
    if (at == std::string::npos) return {"<no control>"};
    const size_t open = json.find("\"items\": [", at);
    const size_t close = json.find(']', open);
    // A brace before the list means the items belong to a later control.
    if (open == std::string::npos || json.find('}', at) < open) return {"<no items>"};
    for (size_t q = json.find('"', open + 10); q < close; q = json.find('"', q + 1)) {
        const size_t end = json.find('"', q + 1);
        items.push_back(json.substr(q + 1, end - q - 1));
        q = end;
    }
    return items;
}

std::vector<std::string> messageTexts(const std::string& json) {
    std::vector<std::string> texts;
    const size_t messages = json.find("\"messages\": [");
    // Without "messages" the search starts at npos and finds nothing.
    for (size_t at = json.find("\"text\": \"", messages); at != std::string::npos;
         at = json.find("\"text\": \"", at + 1)) {
        const size_t begin = at + 9;
        texts.push_back(json.substr(begin, json.find('"', begin) - begin));
    }
    return texts;
}

CliTempDir::CliTempDir() {
    char pattern[] = "/tmp/tessavir-cli-XXXXXX";
    const char* made = mkdtemp(pattern);
    path = made ? made : "/tmp/tessavir-cli-fallback";
}

CliTempDir::~CliTempDir() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

std::string commandOutput(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    pclose(pipe);
    return out;
}

}  // namespace tessavir::testing
