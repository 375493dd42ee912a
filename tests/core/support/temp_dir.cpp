#include "temp_dir.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tessavir::testing {
namespace {

constexpr const char* kPrefix = "/tmp/tessavir-test-";

}  // namespace

TempDir::TempDir() {
    std::string pattern = std::string(kPrefix) + "XXXXXX";
    const char* made = ::mkdtemp(pattern.data());
    path = std::string(made ? made : "/tmp") + "/";
}

TempDir::~TempDir() {
    // Only what the constructor made, never the /tmp fallback.
    if (path.rfind(kPrefix, 0) != 0) return;
    std::error_code ignored;
    // Read-only leftovers must not stop the clean-up.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ignored))
        ::chmod(entry.path().c_str(), 0755);
    ::chmod(path.c_str(), 0755);
    std::filesystem::remove_all(path, ignored);
}

}  // namespace tessavir::testing
