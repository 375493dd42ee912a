#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/driver.h"

int main(int argc, char** argv) {
    // Under a file-size limit a write past it must fail like any other (the old file stays,
    // the temporary one is removed) instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> args(argv + 1, argv + argc);
    tessavir::DriverResult result = tessavir::runDriver(args);
    std::fwrite(result.out.data(), 1, result.out.size(), stdout);
    for (; !result.moreOut.empty(); result.moreOut.pop_front())
        std::fwrite(result.moreOut.front().data(), 1, result.moreOut.front().size(), stdout);
    std::fwrite(result.err.data(), 1, result.err.size(), stderr);
    return result.exitCode;
}
