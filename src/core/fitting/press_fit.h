#pragma once
// Which press classes can print an imposed sheet, and which one to suggest.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/box/box_style.h"
#include "core/store/press_ranges.h"

namespace tessavir {

// Whether a class prints a sheet of long × short: its largest sheet, as whole numbers, holds it.
bool pressHolds(const PrintRange& range, double longSide, double shortSide);
// maxLength × maxWidth as whole numbers.
double pressArea(const PrintRange& range);

struct PressFit {
    std::array<bool, kPressClassCount> fits{};
    std::optional<double> smallestArea;  // of the classes that fit; none when none fits
    // The fitting classes of the smallest area, in class order: each is suggested in turn, and
    // the last one stays.
    std::vector<PressClass> suggested;
};
// The fit of an imposed sheet given as its two sides, held as 32-bit floats.
PressFit fitPressTo(const PrintRanges& ranges, float imposedLength, float imposedWidth);

// "四开机", "对开机", "全开机", or the user's name of a custom class.
std::string pressName(PressClass c, const PrintRange& range);
// "建议对开机印刷", or the custom class's name in the same phrase.
std::string pressSuggestionText(PressClass c, const PrintRange& range);

// What the imposed layout does to the box, for the red note beside the suggestion.
struct LayoutShape {
    BoxStyle style = BoxStyle::TuckTopLockBottom;
    bool methodOne = false;
    bool methodThree = false;
    bool twoPiece = false;
    double downCount = 1;
};
// "注意已经改变盒形结构", "注意两片的纸纹方向不同", or nothing.
std::string structureNote(const LayoutShape& shape);

}  // namespace tessavir
