#pragma once
// The five press classes and their printable ranges as the settings file keeps them.

#include <array>
#include <string>

#include "core/store/settings_keys.h"

namespace tessavir {

class SettingsStore;

enum class PressClass { Quarter = 0, Half, Full, CustomA, CustomB };
inline constexpr int kPressClassCount = 5;
inline constexpr std::array<PressClass, kPressClassCount> kPressClasses = {
    PressClass::Quarter, PressClass::Half, PressClass::Full, PressClass::CustomA,
    PressClass::CustomB};

// The sizes are the stored texts (labels show them as stored); each user converts them itself.
struct PrintRange {
    std::string maxLength, maxWidth, minLength, minWidth;
    bool shownOnCanvas = false;
    std::string displayName;  // the user's name of a custom class; empty for the fixed ones
};
using PrintRanges = std::array<PrintRange, kPressClassCount>;

// 1..5
int pressNumber(PressClass c);
// "四开机", "对开机", "全开机", "自定义1", "自定义2": the prefix of the size keys.
std::string pressKeyPrefix(PressClass c);
// "四开选中", ...: "0" there means the range is drawn on the canvas.
std::string pressShowKey(PressClass c);
// "四开机是否合适", ...: the fit flag in section "拼版".
std::string pressFitFlagKey(PressClass c);
// "00", "1", "2", "3", "4": the value of "自动拼版" that selects the class.
std::string pressAutoValue(PressClass c);

PrintRanges readPrintRanges(SettingsStore& settings);

}  // namespace tessavir
