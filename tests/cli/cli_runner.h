#pragma once
// Runs the built driver as a separate program, as scripts and quotation systems do.

#include <optional>
#include <string>
#include <vector>

namespace tessavir::testing {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Arguments are passed without a shell, so Chinese names and spaces need no quoting. A file-size
// limit (in bytes) binds the driver as `ulimit -f` would.
CliRun runCli(const std::vector<std::string>& args,
              std::optional<unsigned long> fileSizeLimit = std::nullopt);

// The text of a control in the driver's JSON output: the value of "text" (or `key`) in the
// object that follows "NAME": {. Good enough for the flat objects the driver prints.
std::string controlValue(const std::string& json, const std::string& control,
                         const std::string& key = "text");

// The items of a list or combo box in the driver's JSON output (item texts hold no quotes).
std::vector<std::string> controlItems(const std::string& json, const std::string& control);

// The texts of the messages the run showed, in order.
std::vector<std::string> messageTexts(const std::string& json);

// What a command run by the shell prints on its standard output.
std::string commandOutput(const std::string& command);

// A fresh program directory under /tmp, removed with the object.
struct CliTempDir {
    CliTempDir();
    ~CliTempDir();
    CliTempDir(const CliTempDir&) = delete;
    CliTempDir& operator=(const CliTempDir&) = delete;
    std::string path;
};

}  // namespace tessavir::testing
