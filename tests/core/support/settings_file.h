#pragma once
// A settings file written in one go, and the shipped values the fitting computations read.

#include <string>
#include <vector>

namespace tessavir::testing {

struct SettingEntry {
    std::string section, key, value;
};

// The shipped values the fits read: press ranges, roll widths and the cut table.
std::vector<SettingEntry> shippedFittingSettings();

// The settings file written in one go, in the stored format (hex-coded names and values).
void writeSettingsFile(const std::string& path, const std::vector<SettingEntry>& entries);

}  // namespace tessavir::testing
