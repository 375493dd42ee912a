#include "core/store/press_ranges.h"

#include "core/store/settings_store.h"

namespace tessavir {
namespace {

size_t indexOf(PressClass c) {
    return static_cast<size_t>(c);
}

}  // namespace

int pressNumber(PressClass c) {
    return static_cast<int>(c) + 1;
}

std::string pressKeyPrefix(PressClass c) {
    static const char* const kPrefixes[] = {"四开机", "对开机", "全开机", "自定义1", "自定义2"};
    return kPrefixes[indexOf(c)];
}

std::string pressShowKey(PressClass c) {
    static const char* const kKeys[] = {"四开选中", "对开选中", "全开选中", "自定1选中",
                                        "自定2选中"};
    return kKeys[indexOf(c)];
}

std::string pressFitFlagKey(PressClass c) {
    static const char* const kKeys[] = {"四开机是否合适", "对开机是否合适", "全开机是否合适",
                                        "A机是否合适", "B机是否合适"};
    return kKeys[indexOf(c)];
}

std::string pressAutoValue(PressClass c) {
    static const char* const kValues[] = {"00", "1", "2", "3", "4"};
    return kValues[indexOf(c)];
}

PrintRanges readPrintRanges(SettingsStore& settings) {
    SettingsStore::Batch batch(settings);
    PrintRanges ranges;
    for (PressClass c : kPressClasses) {
        PrintRange& r = ranges[indexOf(c)];
        const std::string prefix = pressKeyPrefix(c);
        r.maxLength = settings.read(kPressRangeSection, prefix + kPressSizeKeySuffixes[0]);
        r.maxWidth = settings.read(kPressRangeSection, prefix + kPressSizeKeySuffixes[1]);
        r.minLength = settings.read(kPressRangeSection, prefix + kPressSizeKeySuffixes[2]);
        r.minWidth = settings.read(kPressRangeSection, prefix + kPressSizeKeySuffixes[3]);
        r.shownOnCanvas = settings.read(kPressRangeSection, pressShowKey(c)) == "0";
        if (c == PressClass::CustomA || c == PressClass::CustomB)
            r.displayName = settings.read(kPressRangeSection, prefix);
    }
    return ranges;
}

}  // namespace tessavir
