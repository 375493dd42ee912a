#include "core/shell/settings_store.h"

namespace tessavir {

std::string readSetting(const std::string&, const std::string&, const std::string&, const std::string& d) {
    return d;
}
void writeSetting(const std::string&, const std::string&, const std::string&, const std::string&) {}
std::string hexEncodeText(const std::string&) { return {}; }
std::string hexDecodeText(const std::string&) { return {}; }

}  // namespace tessavir
