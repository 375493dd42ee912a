#pragma once
// The sections and keys of the settings file, each named once. Keys that are made from a press
// class or a cut slot are spelt by the functions that make them (press_ranges.h, cut_table.h).

#include <array>

namespace tessavir {

// Roll paper: the widths on offer, and the width overtyped in manual mode with what was typed.
inline constexpr const char* kRollWidthSection = "卷筒纸尺寸";
inline constexpr const char* kRollWidthKey = "卷筒纸尺寸";
inline constexpr const char* kReplacedRollWidthKey = "卷筒纸尺寸将被替换";
inline constexpr const char* kTypedRollWidthKey = "卷筒纸尺寸临时";
// "0" cuts rolls no shorter than the minimum, "1" does not.
inline constexpr const char* kMinimumCutSection = "卷筒纸";
inline constexpr const char* kMinimumCutKey = "卷筒纸最短长度";

// The custom paper of imposition by paper.
inline constexpr const char* kCustomPaperSection = "按纸张自动拼版";
inline constexpr const char* kCustomPaperLengthKey = "长";
inline constexpr const char* kCustomPaperWidthKey = "宽";

// How shared-flap layouts are priced, and whether they may change the box's structure.
inline constexpr const char* kPricingSection = "计价模式";
inline constexpr const char* kPricingKey = "计价";
inline constexpr const char* kStructureChangeKey = "改变结构";

// The press classes: sizes (a class's key prefix and one of the suffixes), which ranges are
// drawn, and the class imposition by press uses.
inline constexpr const char* kPressRangeSection = "印刷尺寸范围";
inline constexpr std::array<const char*, 4> kPressSizeKeySuffixes = {"最大长", "最大宽", "最小长",
                                                                     "最小宽"};
inline constexpr const char* kAutoPressKey = "自动拼版";
// Which press classes the last layout fits, one flag per class.
inline constexpr const char* kLayoutSection = "拼版";

// The cut table: lengths and widths, each keyed by the cut slot.
inline constexpr const char* kCutLengthSection = "长";
inline constexpr const char* kCutWidthSection = "宽";
// The names the user gave the special paper series, one key per series.
inline constexpr const char* kSeriesNameSection = "印刷纸张";
inline constexpr std::array<const char*, 3> kSeriesNameKeys = {"自定义1", "自定义2", "自定义3"};

// The tools window's kept values.
inline constexpr const char* kExchangeRateSection = "汇率";
inline constexpr const char* kExchangeRateKey = "汇率";
inline constexpr const char* kTonPriceSection = "吨价";
inline constexpr const char* kTonPriceKey = "吨价";
inline constexpr const char* kCostSection = "用纸成本";
inline constexpr const char* kSpoilageKey = "损耗率";

// This program's own settings, which no other program that shares the file reads: the folder
// the last export of a dieline or a proof went to.
inline constexpr const char* kOwnSection = "Tessavir";
inline constexpr const char* kExportFolderKey = "导出文件夹";
// The job files opened or saved last, newest first, under "最近打开1" to "最近打开8".
inline constexpr const char* kRecentJobKeyPrefix = "最近打开";

// "2" shows the balloon tips of the windows.
inline constexpr const char* kUsageSection = "使用说明";
inline constexpr const char* kUsageKey = "使用说明";

}  // namespace tessavir
