#include "fake_platform.h"

#include <cstdlib>
#include <filesystem>

namespace tessavir::testing {

TempDir::TempDir() {
    char pattern[] = "/tmp/tessavir-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    path = std::string(made ? made : "/tmp") + "/";
}

TempDir::~TempDir() {
    std::error_code ec;
    if (path.rfind("/tmp/tessavir-test-", 0) == 0) std::filesystem::remove_all(path, ec);
}

}  // namespace tessavir::testing
