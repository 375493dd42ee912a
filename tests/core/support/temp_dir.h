#pragma once
// A fresh, empty directory under /tmp for one test, removed with everything in it afterwards.

#include <string>

namespace tessavir::testing {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string file(const std::string& name) const { return path + name; }

    std::string path;  // with a trailing '/'
};

}  // namespace tessavir::testing
