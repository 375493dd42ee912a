#include "core/fitting/utilization.h"

#include <cmath>

#include "core/common/numbers.h"

namespace tessavir {
namespace {

double wholeBoxArea(BoxStyle style, const BoxDimensions& d) {
    const double L = d.length, W = d.width, H = d.height, t = d.tuck, i = d.inner, g = d.glue,
                 k = d.lock, b = d.bottom;
    const double tube = (g + 2 * (L + W)) * H;
    switch (style) {
        case BoxStyle::ReverseTuck:
        case BoxStyle::StraightTuck:
            return tube + 2 * L * (W + t) + 4 * W * i + 2 * L * k;
        case BoxStyle::TuckTopLockBottom:
            return tube + L * (W + t) + 2 * W * i + L * k + 2 * (L + W) * b;
        case BoxStyle::HangerBox:
            return tube + L * (W + t) + 2 * W * i + L * H + 2 * (L + W) * b;
        case BoxStyle::HandleBox:
            return tube + 2 * L * k + 2 * (k - W / 2) * W + 2 * (L + W) * b;
        case BoxStyle::HandleLockBox:
            return tube + 2 * W * i + L * W + L * (W + t) + 2 * (L + W) * b;
        case BoxStyle::Carton:
            return tube + 2 * (L + W) * W;
        case BoxStyle::TissueBox:
            return (L + 2 * k) * (2 * W + 2 * H) + g;
        case BoxStyle::FlatBySize:
        case BoxStyle::CardSingle:
        case BoxStyle::CardDouble:
        case BoxStyle::CardMounted:
            return d.unfoldedLength * d.unfoldedWidth;
        case BoxStyle::PaperBag:
            return (g + 2 * (L + W)) * (H + k + b);
    }
    return 0;
}

// The piece on one plate; `hasPlates` is false for the styles that are always printed whole.
double plateArea(BoxStyle style, const BoxDimensions& d, PlatePiece piece, bool& hasPlates) {
    const double L = d.length, W = d.width, H = d.height, t = d.tuck, i = d.inner, g = d.glue,
                 k = d.lock, b = d.bottom;
    const double halfTube = (g + L + W) * H;
    hasPlates = true;
    if (style == BoxStyle::PaperBag) return (H + k + b) * (g + L + W);  // with or without a plate
    if (piece == PlatePiece::NoPlate) {
        hasPlates = style == BoxStyle::TuckTopLockBottom || style == BoxStyle::HandleBox ||
                    style == BoxStyle::HandleLockBox || style == BoxStyle::Carton;
        return 0;
    }
    const bool first = piece == PlatePiece::Plate1;
    switch (style) {
        case BoxStyle::TuckTopLockBottom:
            return first ? halfTube + W * i + L * (W + t) + (L + W) * b
                         : halfTube + W * i + (L + W) * b + L * k;
        case BoxStyle::HandleBox:
            return halfTube + L * k + (k - W / 2) * W + (L + W) * b;
        case BoxStyle::HandleLockBox:
            return first ? halfTube + W * i + L * (W + t) + (L + W) * b
                         : halfTube + W * i + L * W + (L + W) * b;
        case BoxStyle::Carton:
            return halfTube + (L + W) * W;
        default:
            hasPlates = false;
            return 0;
    }
}

}  // namespace

float materialAreaOf(BoxStyle style, const BoxDimensions& d, PlatePiece piece) {
    const int index = static_cast<int>(style);
    if (index < 0 || index >= kStyleCount) return 0;
    if (piece != PlatePiece::Whole) {
        bool hasPlates = false;
        const double area = plateArea(style, d, piece, hasPlates);
        if (hasPlates) return toFloat(area);
    }
    return toFloat(wholeBoxArea(style, d));
}

PlatePiece platePieceOf(bool twoPiece, bool methodOne, bool plateOne, bool plateTwo) {
    if (!twoPiece || !methodOne) return PlatePiece::Whole;
    if (plateOne) return PlatePiece::Plate1;
    if (plateTwo) return PlatePiece::Plate2;
    return PlatePiece::NoPlate;
}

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
    const double percent =
        static_cast<double>(area) * copies / paperLength / paperWidth * divisor * 100;
    if (!std::isfinite(percent)) return {};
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
