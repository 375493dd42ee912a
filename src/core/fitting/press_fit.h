#pragma once
// The five press classes, their printable ranges, the press fit after every imposition and the
// pricing mode that decides whether fitting errors are shown.

#include <array>
#include <optional>
#include <string>

namespace tessavir {

class MainWindow;
struct SettingsSnapshot;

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

inline constexpr const char* kPressRangeSection = "印刷尺寸范围";

PrintRanges readPrintRanges(const SettingsSnapshot& settings);
PrintRanges readPrintRanges(MainWindow& w);
// The class automatic imposition by press searches within; none for any other value.
std::optional<PressClass> readAutoPressClass(MainWindow& w);

enum class PricingMode { Exact, Fast };
PricingMode readPricingMode(MainWindow& w);
// "改变结构" = "允许".
bool readStructureChangeAllowed(MainWindow& w);
// Fitting errors are shown only in exact mode and never during an automatic search.
bool fittingMessagesAllowed(MainWindow& w);

// Whether a class prints a sheet of long × short: its largest sheet, as whole numbers, holds it.
bool pressHolds(const PrintRange& range, double longSide, double shortSide);
// maxLength × maxWidth as whole numbers.
double pressArea(const PrintRange& range);

// Flags the press classes that can print 拼后长 × 拼后宽, suggests the smallest on 画板1 and adds
// the structure notes.
void fitPress(MainWindow& w);

}  // namespace tessavir
