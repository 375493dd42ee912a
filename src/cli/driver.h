#pragma once
// The headless driver: the main window's logic run by a list of actions, results as JSON.

#include <string>
#include <vector>

namespace tessavir {

struct DriverResult {
    int exitCode = 0;
    std::string out;  // standard output
    std::string err;  // standard error
};

// Runs the driver with the command-line arguments (without the program name).
DriverResult runDriver(const std::vector<std::string>& args);

}  // namespace tessavir
