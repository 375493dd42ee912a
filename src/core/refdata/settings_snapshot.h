#pragma once
// One read of the settings file for computations that need many of its keys at once (the 190
// keys of the cut table, the 27 of the press ranges): each key is then looked up in memory with
// exactly the rules of readSetting, instead of reading the file once per key.

#include <string>

namespace tessavir {

struct SettingsSnapshot {
    std::string fileBytes;  // empty when the file is missing or unreadable
};

SettingsSnapshot loadSettingsSnapshot(const std::string& settingsPath);
// As readSetting with an empty default.
std::string snapshotSetting(const SettingsSnapshot& snapshot, const std::string& section,
                            const std::string& key);

}  // namespace tessavir
