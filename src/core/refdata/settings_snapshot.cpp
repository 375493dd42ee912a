#include "core/refdata/settings_snapshot.h"

#include "core/shell/file_io.h"
#include "core/shell/ini_file.h"
#include "core/shell/settings_store.h"

namespace tessavir {

SettingsSnapshot loadSettingsSnapshot(const std::string& settingsPath) {
    FileContent file = readWholeFile(settingsPath);
    SettingsSnapshot snapshot;
    if (file.status == ReadStatus::Ok) snapshot.fileBytes = std::move(file.bytes);
    return snapshot;
}

std::string snapshotSetting(const SettingsSnapshot& snapshot, const std::string& section,
                            const std::string& key) {
    if (section.empty() || key.empty()) return "";
    const auto stored =
        findProfileValue(snapshot.fileBytes, hexEncodeText(section), hexEncodeText(key));
    if (!stored || stored->empty()) return "";
    return hexDecodeText(*stored);
}

}  // namespace tessavir
