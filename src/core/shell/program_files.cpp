#include "core/shell/program_files.h"

#include <cstdlib>

namespace tessavir {

std::string defaultProgramDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (xdg && *xdg) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && *home ? home : ".") + "/.local/share";
    }
    return base + "/Orlacq/";
}

void prepareProgramFiles(const ProgramFiles&) {}

}  // namespace tessavir
