#pragma once
// What became of a write to a file: done, or the reason it was not, so that whoever asked can
// say why in the system's own words.

#include <string>

namespace tessavir {

struct WriteResult {
    int error = 0;  // the system's error number of the step that failed; 0 when written
    // A symbolic link that another user placed in a shared directory, which is not followed.
    bool refusedLink = false;

    bool ok() const { return error == 0; }
    explicit operator bool() const { return ok(); }
};

inline WriteResult writeFailed(int error) {
    return WriteResult{error != 0 ? error : -1, false};
}

// The reason in one line: the system's text for the error number, or for a refused link this
// program's own words (in English, as the driver reports it).
std::string writeFailureReason(const WriteResult& result);

// The system's text for an error number, in the language of the program's locale.
std::string systemErrorText(int error);

}  // namespace tessavir
