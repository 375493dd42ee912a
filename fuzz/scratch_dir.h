#pragma once
// A directory of the fuzz target's own for the files an input is written to, on a memory file
// system where there is one (a write and its flush cost next to nothing there), removed when
// the target ends.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tessavir::fuzz {

inline const std::string& scratchDir() {
    // Never destroyed: the removal at exit runs after the destructors of function statics.
    static const std::string* const dir = [] {
        const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/tessavir-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratchDir(), ignored);
        });
        return new std::string(pattern + "/");
    }();
    return *dir;
}

// Empties the scratch directory (or a directory inside it) for the next input.
inline void clearDir(const std::string& dir) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

}  // namespace tessavir::fuzz
