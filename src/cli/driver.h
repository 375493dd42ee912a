#pragma once
// The headless driver: the main window's logic run by a list of actions, results as JSON.

#include <deque>
#include <string>
#include <vector>

namespace tessavir {

struct DriverResult {
    int exitCode = 0;
    std::string out;  // standard output, or its beginning when `moreOut` follows it
    std::string err;  // standard error
    // The rest of standard output, in order: the reports of the windows that closed, each let go
    // once it is printed, so that a run that closed many windows never holds them twice.
    std::deque<std::string> moreOut;

    // The whole of standard output in one text.
    std::string wholeOut() const;
};

// Runs the driver with the command-line arguments (without the program name).
DriverResult runDriver(const std::vector<std::string>& args);

}  // namespace tessavir
