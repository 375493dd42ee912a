#pragma once
// Everything the layout run and the automatic search read from the settings file, as one
// record: read once per layout run or search instead of once per key and step.

#include <optional>
#include <string>
#include <vector>

#include "core/store/cut_table.h"
#include "core/store/press_ranges.h"
#include "core/store/settings_keys.h"

namespace tessavir {

class SettingsStore;

enum class PricingMode { Exact, Fast };

struct ReferenceData {
    CutTable cuts;
    PrintRanges presses;
    // The class automatic imposition by press searches within; none for any other stored value.
    std::optional<PressClass> autoPressClass;
    // The roll widths in the stored order, each the integer value of its item.
    std::vector<double> rollWidths;
    // The width the user overtyped in manual mode, and what was typed over it.
    std::string replacedRollWidth;
    std::string typedRollWidth;
    // "卷筒纸"/"卷筒纸最短长度" as a number: 0 applies the minimum cut, 1 does not.
    double minimumCutSetting = 0;
    // The custom paper of imposition by paper, as stored (length, width).
    std::string customPaperLength;
    std::string customPaperWidth;
    PricingMode pricing = PricingMode::Fast;  // exact only when "计价" is exactly "精确"
    std::string pricingText;                  // "计价" as stored
    std::string structureChange;              // "改变结构" as stored
};

ReferenceData loadReferenceData(SettingsStore& settings);

// The widths text ("890,787,...") as the integer value of each item, in the stored order.
std::vector<double> splitRollWidths(const std::string& text);

// Whether shared-flap layouts may change the box's structure: anything but "不允许".
bool structureChangeAllowed(const ReferenceData& data);

}  // namespace tessavir
