#pragma once
// The shipped archive (settings, press list, help page), generated from resources/ at build
// time and linked into the program.

#include <cstddef>

namespace tessavir {

extern const unsigned char kDefaultArchive[];
extern const std::size_t kDefaultArchiveSize;

}  // namespace tessavir
