#include "core/store/write_result.h"

#include <cstring>

namespace tessavir {

std::string systemErrorText(int error) {
    if (error <= 0) return "unknown error";
    char buffer[256];
    // The GNU strerror_r returns the text, which may or may not be in the buffer.
    return ::strerror_r(error, buffer, sizeof buffer);
}

std::string writeFailureReason(const WriteResult& result) {
    if (result.refusedLink)
        return "a symbolic link that another user placed in a shared directory (sticky, "
               "writable by all) is not followed";
    return systemErrorText(result.error);
}

}  // namespace tessavir
