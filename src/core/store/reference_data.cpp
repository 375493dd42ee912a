#include "core/store/reference_data.h"

#include "core/common/numbers.h"
#include "core/store/settings_store.h"

namespace tessavir {

std::vector<double> splitRollWidths(const std::string& text) {
    std::vector<double> widths;
    if (text.empty()) return widths;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        const size_t end = comma == std::string::npos ? text.size() : comma;
        widths.push_back(wholeNumber(std::string_view(text).substr(start, end - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return widths;
}

ReferenceData loadReferenceData(SettingsStore& settings) {
    SettingsStore::Batch batch(settings);
    ReferenceData d;
    d.cuts = readCutTable(settings);
    d.presses = readPrintRanges(settings);
    const std::string autoValue = settings.read(kPressRangeSection, kAutoPressKey);
    for (PressClass c : kPressClasses)
        if (autoValue == pressAutoValue(c)) d.autoPressClass = c;
    d.rollWidths = splitRollWidths(settings.read(kRollWidthSection, kRollWidthKey));
    d.replacedRollWidth = settings.read(kRollWidthSection, kReplacedRollWidthKey);
    d.typedRollWidth = settings.read(kRollWidthSection, kTypedRollWidthKey);
    d.minimumCutSetting = toNumber(settings.read(kMinimumCutSection, kMinimumCutKey));
    d.customPaperLength = settings.read(kCustomPaperSection, kCustomPaperLengthKey);
    d.customPaperWidth = settings.read(kCustomPaperSection, kCustomPaperWidthKey);
    d.pricingText = settings.read(kPricingSection, kPricingKey);
    d.pricing = d.pricingText == "精确" ? PricingMode::Exact : PricingMode::Fast;
    d.structureChange = settings.read(kPricingSection, kStructureChangeKey);
    return d;
}

bool structureChangeAllowed(const ReferenceData& data) {
    return data.structureChange != "不允许";
}

}  // namespace tessavir
