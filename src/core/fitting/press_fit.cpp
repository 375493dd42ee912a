/*
 * Tests an imposed sheet against the size ranges of the press classes and words the outcome for
 * the user. fitPressTo orders the two sides, asks pressHolds about each class and keeps the
 * smallest pressArea among those that fit, from which the suggested classes follow.
 * pressSuggestionText builds on pressName, while structureNote looks at the layout alone.
 */
#include "core/fitting/press_fit.h"

#include <algorithm>

#include "core/box/style_descriptor.h"
#include "core/common/numbers.h"

namespace tessavir {

// Expects longSide to be the larger side: the sheet is not turned here, so fitPressTo sorts the
// sides first.
bool pressHolds(const PrintRange& range, double longSide, double shortSide) {
    return greaterOrEqual(wholeNumber(range.maxLength), longSide) &&
           greaterOrEqual(wholeNumber(range.maxWidth), shortSide);
}

double pressArea(const PrintRange& range) {
    return wholeNumber(range.maxLength) * wholeNumber(range.maxWidth);
}

PressFit fitPressTo(const PrintRanges& ranges, float imposedLength, float imposedWidth) {
    const double longSide = std::max(imposedLength, imposedWidth);
    const double shortSide = std::min(imposedLength, imposedWidth);
    PressFit fit;
    for (PressClass c : kPressClasses) {
        const PrintRange& r = ranges[static_cast<size_t>(c)];
        const bool holds = pressHolds(r, longSide, shortSide);
        fit.fits[static_cast<size_t>(c)] = holds;
        if (holds && (!fit.smallestArea || pressArea(r) < *fit.smallestArea))
            fit.smallestArea = pressArea(r);
    }
    if (!fit.smallestArea) return fit;
    // A second pass is needed because the smallest area is known only once every class has been
    // tested; classes that tie on it are all listed.
    for (PressClass c : kPressClasses) {
        const PrintRange& r = ranges[static_cast<size_t>(c)];
        if (fit.fits[static_cast<size_t>(c)] && nearlyEqual(pressArea(r), *fit.smallestArea))
            fit.suggested.push_back(c);
    }
    return fit;
}

std::string pressName(PressClass c, const PrintRange& range) {
    switch (c) {
        case PressClass::Quarter:
            return "四开机";
        case PressClass::Half:
            return "对开机";
        case PressClass::Full:
            return "全开机";
        case PressClass::CustomA:
        case PressClass::CustomB:
            break;
    }
    return range.displayName;
}

std::string pressSuggestionText(PressClass c, const PrintRange& range) {
    return "建议" + pressName(c, range) + "印刷";
}

// The two notes never compete: the first needs a layout that is not in two pieces, the second one
// that is.
std::string structureNote(const LayoutShape& s) {
    const CopyGeometry& copy = describeStyle(s.style).copy;
    if (copy.nestingChangesStructure && s.methodOne && !s.twoPiece && !nearlyEqual(s.downCount, 1))
        return "注意已经改变盒形结构";
    if (copy.interlockCrossesGrain && s.methodThree && s.twoPiece) return "注意两片的纸纹方向不同";
    return "";
}

}  // namespace tessavir
