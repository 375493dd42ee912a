/*
 * Gives a test a directory of its own that lasts as long as the object, with paths built inside
 * it, and helpers that read and write whole files byte for byte.
 */
#pragma once
// A fresh directory under /tmp for one test, removed with everything in it afterwards.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace tessavir::testing {

class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern = "/tmp/tessavir-test-XXXXXX";
        // mkdtemp fills in the X's in place; path_ stays empty if it fails, which tells the
        // destructor there is nothing to remove.
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchDir() {
        if (path_.empty()) return;
        std::error_code ignored;
        // Read-only leftovers must not stop the clean-up.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
            ::chmod(entry.path().c_str(), 0755);
        ::chmod(path_.c_str(), 0755);
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the directory while the other object still uses it.
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    // The directory with a trailing '/'.
    std::string dir() const { return path_ + "/"; }
    std::string file(const std::string& name) const { return dir() + name; }

  private:
    std::string path_;
};

// A file that cannot be opened reads as an empty string, just like an empty file.
inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Root is not held back by permission bits, so a read-only file does not make its writes fail.
inline bool runningAsRoot() {
    return ::geteuid() == 0;
}

}  // namespace tessavir::testing
