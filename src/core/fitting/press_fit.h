#pragma once
// The five press classes, their printable ranges, the press fit after every imposition and the
// pricing mode that decides whether fitting errors are shown.

#include <array>
#include <string>

namespace tessavir {

class MainWindow;

enum class PressClass { Quarter = 0, Half, Full, CustomA, CustomB };
inline constexpr int kPressClassCount = 5;
inline constexpr std::array<PressClass, kPressClassCount> kPressClasses = {
    PressClass::Quarter, PressClass::Half, PressClass::Full, PressClass::CustomA,
    PressClass::CustomB};

// The sizes are kept as the stored texts; consumers convert them as they need.
struct PrintRange {
    std::string maxLength, maxWidth, minLength, minWidth;
    bool shownOnCanvas = false;
    std::string displayName;  // 四开机, 对开机, 全开机 or the user's name of a custom class
};

// 1..5
int pressNumber(PressClass c);
// "四开机", "四开选中", "四开机是否合适", "00", ...
std::string pressKeyPrefix(PressClass c);
std::string pressShowKey(PressClass c);
std::string pressFitFlagKey(PressClass c);
std::string pressAutoValue(PressClass c);

std::array<PrintRange, kPressClassCount> readPrintRanges(MainWindow& w);

enum class PricingMode { Exact, Fast };
PricingMode readPricingMode(MainWindow& w);
// Fitting errors are shown only in exact mode and never during an automatic search.
bool fittingMessagesAllowed(MainWindow& w);

// Flags the press classes that can print 拼后长 × 拼后宽, suggests the smallest on 画板1 and adds
// the structure notes.
void fitPress(MainWindow& w);

}  // namespace tessavir
