#include "core/fitting/paper_fit.h"

#include <algorithm>
#include <cmath>

#include "core/common/numbers.h"

namespace tessavir {
namespace {

// The piece cut from the roll for sheets of `along` down it, by the minimum-cut setting.
void cutPiece(RollChoice& choice, double along, double minimumCutSetting) {
    const double piece = along + kRollEdgeAllowance;
    if (nearlyEqual(minimumCutSetting, 0)) {
        if (greaterOrEqual(piece, kRollMinimumCut)) {
            choice.pieceLength = piece;
        } else {
            choice.rowsAlong = truncDiv(kRollMinimumCut, along) + 1;
            choice.pieceLength = along * choice.rowsAlong + kRollEdgeAllowance;
        }
    } else if (nearlyEqual(minimumCutSetting, 1)) {
        choice.pieceLength = piece;
    } else {
        choice.hasLength = false;
    }
}

}  // namespace

SheetChoice chooseCutSize(const CutTable& table, double longSide, double shortSide) {
    SheetChoice best;
    for (int slot = 1; slot <= kCutSlotCount; ++slot) {
        const double length = wholeNumber(table.at(slot).length);
        const double width = wholeNumber(table.at(slot).width);
        if (!greaterOrEqual(length, longSide) || !greaterOrEqual(width, shortSide)) continue;
        const double area = length * width;
        // Ascending slots, so among equal areas the highest slot is kept.
        if (best.slot == 0 || area <= best.area) best = {slot, length, width, area};
    }
    return best;
}

RollChoice chooseRoll(const std::vector<double>& widths, double across, double along,
                      double minimumCutSetting) {
    RollChoice choice;
    std::vector<double> ascending;
    for (double width : widths) {
        if (width > 0) ascending.push_back(width);  // a width of 0 or less holds nothing
    }
    std::sort(ascending.begin(), ascending.end());
    ascending.erase(std::unique(ascending.begin(), ascending.end()), ascending.end());
    const double largest = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());

    float best = 0;
    for (int k = 1; k <= kMaxSheetsAcrossRoll; ++k) {
        const double needed = k * across + kRollEdgeAllowance;
        if (greater(needed, largest)) break;
        // The narrowest width that holds k sheets fills best; wider ones never beat it.
        const auto narrowest = std::partition_point(ascending.begin(), ascending.end(),
                                                    [&](double w) { return greater(needed, w); });
        if (narrowest == ascending.end()) continue;
        const float ratio = toFloat(k * across / *narrowest);
        if (greater(ratio, best)) {
            choice.width = *narrowest;
            choice.sheetsAcross = k;
            best = ratio;
        }
    }
    if (choice.sheetsAcross == 0) return choice;
    cutPiece(choice, along, minimumCutSetting);
    return choice;
}

RollChoice rollOfWidth(double width, double across, double along, double minimumCutSetting) {
    RollChoice choice;
    if (!greater(across, 0) || !greater(along, 0) || !std::isfinite(width)) return choice;
    const double room = std::min((width - kRollEdgeAllowance) / across,
                                 static_cast<double>(kMaxSheetsAcrossRoll) + 1);
    int k = room > 0 ? static_cast<int>(std::floor(room)) : 0;
    // The quotient's rounding must not decide a sheet that fits exactly.
    while (k < kMaxSheetsAcrossRoll && !greater((k + 1) * across + kRollEdgeAllowance, width)) ++k;
    while (k > 0 && greater(k * across + kRollEdgeAllowance, width)) --k;
    k = std::min(k, kMaxSheetsAcrossRoll);
    if (k == 0) return choice;
    choice.width = width;
    choice.sheetsAcross = k;
    cutPiece(choice, along, minimumCutSetting);
    return choice;
}

}  // namespace tessavir
