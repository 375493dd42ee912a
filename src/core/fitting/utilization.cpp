/*
 * Turns a material area, a count of copies and a paper into the percentage of that paper which is
 * used. The area comes from the style's own geometry, for the whole copy or for one plate of it.
 * Roll paper is measured by its own length and width, while sheet paper is measured by the full
 * sheet its caption names, with a divisor for the share cut from it. Both ways end in
 * utilizationOf, which alone decides whether a percentage is valid.
 */
#include "core/fitting/utilization.h"

#include <cmath>

#include "core/box/style_descriptor.h"
#include "core/common/numbers.h"

namespace tessavir {
namespace {

int plateNumber(PlatePiece piece) {
    switch (piece) {
        case PlatePiece::Plate1:
            return 1;
        case PlatePiece::Plate2:
            return 2;
        case PlatePiece::Whole:
        case PlatePiece::NoPlate:
            break;
    }
    return 0;
}

}  // namespace

float materialAreaOf(BoxStyle style, const BoxDimensions& d, PlatePiece piece) {
    const int index = static_cast<int>(style);
    // Guards the descriptor lookup: a style outside the table has area 0.
    if (index < 0 || index >= kStyleCount) return 0;
    const CopyGeometry& copy = describeStyle(style).copy;
    // Styles that are always printed whole take their whole flat on either plate.
    if (piece != PlatePiece::Whole && copy.plateArea)
        return toFloat(copy.plateArea(d, plateNumber(piece)));
    return toFloat(copy.area(d));
}

// The joint and method 1 must both be on for a plate to count, and plateOne wins if both flags are
// set.
PlatePiece platePieceOf(bool twoPiece, bool methodOne, bool plateOne, bool plateTwo) {
    if (!twoPiece || !methodOne) return PlatePiece::Whole;
    if (plateOne) return PlatePiece::Plate1;
    if (plateTwo) return PlatePiece::Plate2;
    return PlatePiece::NoPlate;
}

// Matches the whole caption, series prefix plus division name: "大对开" gives slot 76 and divisor 2.
// Other text falls through to the empty result, whose slot 0 sheetRatingOf tests for.
SheetOfCaption sheetOfCaption(const std::string& caption) {
    struct Series {
        const char* prefix;
        int slot;
    };
    static constexpr Series kSeries[] = {
        {"正", 95}, {"大", 76}, {"特1", 57}, {"特2", 38}, {"特3", 19}};
    struct Division {
        const char* name;
        int divisor;
    };
    static constexpr Division kDivisions[] = {{"全开", 1}, {"对开", 2}, {"三开", 3}, {"四开", 4},
                                              {"五开", 5}, {"六开", 6}, {"八开", 8}};
    for (const Series& s : kSeries) {
        for (const Division& d : kDivisions) {
            if (caption == std::string(s.prefix) + d.name) return {s.slot, d.divisor};
        }
    }
    return {};
}

Utilization utilizationOf(float area, double copies, double paperLength, double paperWidth,
                          double divisor) {
    // With area 5000, 8 copies, paper 250 by 200 and divisor 1 this gives 80. A divisor of 2
    // doubles it, since the copies lie on half of the sheet measured.
    const double percent =
        static_cast<double>(area) * copies / paperLength / paperWidth * divisor * 100;
    // A paper side of zero divides to infinity or NaN and stops here.
    if (!std::isfinite(percent)) return {};
    // Rounding comes before the range test, so a value just over 100 that rounds to 100 is kept.
    const float stored = toFloat(roundHalfAway(percent, 1));
    // More than the whole paper, or less than none, is no utilization but wrong input (a paper
    // too small for the copies counted on it, a negative size): nothing is shown for it.
    if (!std::isfinite(stored) || stored < 0 || stored > 100) return {};
    return {true, stored};
}

SheetRating sheetRatingOf(const std::string& caption, const CutTable& cuts) {
    const SheetOfCaption sheet = sheetOfCaption(caption);
    if (sheet.fullSheetSlot == 0) return {};
    const CutSize& full = cuts.at(sheet.fullSheetSlot);
    return {std::trunc(toNumber(full.length) + kFullSheetTrim),
            std::trunc(toNumber(full.width) + kFullSheetTrim), static_cast<double>(sheet.divisor)};
}

Utilization utilizationOnPaper(float area, double copies, const RatedPaper& paper,
                               const CutTable& cuts) {
    return utilizationOnPaper(
        area, copies, paper.sheetPaper, paper.rollLength, paper.rollWidth,
        paper.sheetPaper ? sheetRatingOf(paper.caption, cuts) : SheetRating{});
}

Utilization utilizationOnPaper(float area, double copies, bool sheetPaper, double rollLength,
                               double rollWidth, const SheetRating& sheet) {
    if (!sheetPaper) return utilizationOf(area, copies, rollLength, rollWidth, 1);
    return utilizationOf(area, copies, sheet.length, sheet.width, sheet.divisor);
}

}  // namespace tessavir
