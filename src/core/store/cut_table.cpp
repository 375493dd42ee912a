#include "core/store/cut_table.h"

#include "core/store/settings_keys.h"
#include "core/store/settings_store.h"

namespace tessavir {
namespace {

constexpr const char* kSeriesPrefixes[kSeriesCount] = {"正", "大", "特1", "特2", "特3"};
constexpr const char* kDivisionNames[] = {"全开", "对开", "三开", "四开", "五开", "六开", "八开"};
constexpr int kDivisionCount = 7;
constexpr int kMethodsPerDivision = 3;

}  // namespace

int cutPosition(CutDivision division, int method) {
    const int d = static_cast<int>(division);
    if (d <= 0) return 0;
    return 1 + kMethodsPerDivision * (d - 1) + (method - 1);
}

int cutSlot(PaperSeries series, int position) {
    return kCutSlotCount - kPositionsPerSeries * static_cast<int>(series) - position;
}

bool isFullSheetSlot(int slot) {
    return slot >= 1 && slot <= kCutSlotCount && (kCutSlotCount - slot) % kPositionsPerSeries == 0;
}

std::string cutLabel(PaperSeries series, CutDivision division) {
    const int s = static_cast<int>(series);
    const int d = static_cast<int>(division);
    if (s < 0 || s >= kSeriesCount || d < 0 || d >= kDivisionCount) return "";
    return std::string(kSeriesPrefixes[s]) + kDivisionNames[d];
}

std::string cutLabelOfSlot(int slot) {
    if (slot < 1 || slot > kCutSlotCount) return "";
    const int offset = kCutSlotCount - slot;  // 19·series + position
    const int series = offset / kPositionsPerSeries;
    const int position = offset % kPositionsPerSeries;
    const int division = position == 0 ? 0 : 1 + (position - 1) / kMethodsPerDivision;
    return cutLabel(static_cast<PaperSeries>(series), static_cast<CutDivision>(division));
}

const CutSize& CutTable::at(int slot) const {
    if (slot < 1 || slot > kCutSlotCount) return sizes[0];
    return sizes[static_cast<size_t>(slot)];
}

CutTable readCutTable(SettingsStore& settings) {
    SettingsStore::Batch batch(settings);
    CutTable table;
    for (int slot = 1; slot <= kCutSlotCount; ++slot) {
        const std::string key = std::to_string(slot);
        table.sizes[static_cast<size_t>(slot)] = {settings.read(kCutLengthSection, key),
                                                  settings.read(kCutWidthSection, key)};
    }
    return table;
}

CutTable readCutTable(const std::string& settingsPath) {
    SettingsStore settings(settingsPath);
    return readCutTable(settings);
}

}  // namespace tessavir
