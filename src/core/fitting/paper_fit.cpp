/*
 * Finds the stored cut that holds an imposed sheet, or the roll width and piece length for it. For
 * cuts, CutIndex copies the table once, builds a width-ordered list the first time a long side is
 * asked for, and finds the short side in it by binary search. For rolls, pickRoll settles the
 * width and the number across, then cutRollPiece settles rows and length; chooseRoll runs both,
 * while rollOfWidth starts from a given width. A slot or sheetsAcross of 0 means nothing fits.
 */
#include "core/fitting/paper_fit.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/common/numbers.h"

namespace tessavir {

// Slots are pushed in order from 1, so slot s sits at index s - 1; choose relies on this to turn a
// slot back into its cut.
CutIndex::CutIndex(const CutTable& table) {
    for (int slot = 1; slot <= kCutSlotCount; ++slot) {
        const double length = wholeNumber(table.at(slot).length);
        const double width = wholeNumber(table.at(slot).width);
        cuts_.push_back({slot, length, width, length * width});
    }
}

CutIndex::ByWidth CutIndex::cutsFor(double longSide) const {
    std::vector<SheetChoice> longEnough;
    for (const SheetChoice& c : cuts_)
        if (greaterOrEqual(c.length, longSide)) longEnough.push_back(c);
    std::sort(longEnough.begin(), longEnough.end(),
              [](const SheetChoice& a, const SheetChoice& b) { return a.width < b.width; });
    ByWidth byWidth;
    byWidth.bestFromHere.resize(longEnough.size());
    const SheetChoice* best = nullptr;
    // Walking from the widest cut down makes each entry the best of itself and all wider ones. For
    // a long side of 600, the cuts 800 × 500 and 650 × 600 both name the second, as 390000 is less
    // than 400000.
    for (std::size_t i = longEnough.size(); i-- > 0;) {
        const SheetChoice& c = longEnough[i];
        if (!best || c.area < best->area || (c.area == best->area && c.slot > best->slot))
            best = &c;
        byWidth.bestFromHere[i] = best->slot;
    }
    for (const SheetChoice& c : longEnough) byWidth.widths.push_back(c.width);
    return byWidth;
}

SheetChoice CutIndex::choose(double longSide, double shortSide) {
    // The cuts long enough depend on the long side alone; among them the wide enough ones are
    // those from some width on.
    const std::uint64_t key = std::bit_cast<std::uint64_t>(longSide);
    // last_ is tested too because lastLongSide_ starts at 0, which is also the bit pattern of a
    // long side of 0.0. The kept pointer survives later insertions, since unordered_map does not
    // move its elements when it rehashes.
    if (!last_ || lastLongSide_ != key) {
        auto it = byLongSide_.find(key);
        if (it == byLongSide_.end()) it = byLongSide_.emplace(key, cutsFor(longSide)).first;
        last_ = &it->second;
        lastLongSide_ = key;
    }
    const ByWidth& byWidth = *last_;
    const auto first =
        std::partition_point(byWidth.widths.begin(), byWidth.widths.end(),
                             [&](double w) { return !greaterOrEqual(w, shortSide); });
    if (first == byWidth.widths.end()) return {};
    const int slot = byWidth.bestFromHere[static_cast<std::size_t>(first - byWidth.widths.begin())];
    return cuts_[static_cast<std::size_t>(slot - 1)];
}

SheetChoice chooseCutSize(const CutTable& table, double longSide, double shortSide) {
    return CutIndex(table).choose(longSide, shortSide);
}

RollWidths::RollWidths(const std::vector<double>& listed) {
    for (const double width : listed)
        if (width > 0) ascending.push_back(width);  // a width of 0 or less holds nothing
    // The order is needed by std::unique, which drops only neighbouring duplicates, and by the
    // binary search in pickRoll.
    std::sort(ascending.begin(), ascending.end());
    ascending.erase(std::unique(ascending.begin(), ascending.end()), ascending.end());
    largest = listed.empty() ? 0 : *std::max_element(listed.begin(), listed.end());
}

bool widerThanEveryRoll(const RollWidths& widths, double across) {
    return greater(across + kRollEdgeAllowance, widths.largest);
}

// With widths 787 and 1092 and across 390, one sheet fills 390 / 787 = 0.496, two need 785 and
// fill 780 / 787 = 0.991, and three need 1175, past the largest, so the pick is 787 with 2 sheets.
RollPick pickRoll(const RollWidths& widths, double across) {
    RollPick pick;
    float best = 0;
    for (int k = 1; k <= kMaxSheetsAcrossRoll; ++k) {
        const double needed = k * across + kRollEdgeAllowance;
        if (greater(needed, widths.largest)) break;
        // The narrowest width that holds k sheets fills best; wider ones never beat it.
        const auto narrowest =
            std::partition_point(widths.ascending.begin(), widths.ascending.end(),
                                 [&](double w) { return greater(needed, w); });
        if (narrowest == widths.ascending.end()) continue;
        const float ratio = toFloat(k * across / *narrowest);
        if (greater(ratio, best)) {
            pick = {*narrowest, k};
            best = ratio;
        }
    }
    return pick;
}

RollPiece cutRollPiece(double along, double minimumCutSetting) {
    RollPiece piece;
    const double one = along + kRollEdgeAllowance;
    if (nearlyEqual(minimumCutSetting, 0)) {
        if (greaterOrEqual(one, kRollMinimumCut)) {
            piece.length = one;
        } else {
            // For along 200 one row gives only 205, so the rows are 500 / 200 cut to 2, plus 1,
            // and the piece is 3 × 200 + 5 = 605 long.
            piece.rowsAlong = truncDiv(kRollMinimumCut, along) + 1;
            piece.length = along * piece.rowsAlong + kRollEdgeAllowance;
        }
    } else if (nearlyEqual(minimumCutSetting, 1)) {
        piece.length = one;
    } else {
        piece.hasLength = false;
    }
    return piece;
}

namespace {

RollChoice withPiece(double width, int sheetsAcross, double along, double minimumCutSetting) {
    const RollPiece piece = cutRollPiece(along, minimumCutSetting);
    return {width, sheetsAcross, piece.rowsAlong, piece.hasLength, piece.length};
}

}  // namespace

RollChoice chooseRoll(const std::vector<double>& widths, double across, double along,
                      double minimumCutSetting) {
    const RollPick pick = pickRoll(RollWidths(widths), across);
    if (pick.sheetsAcross == 0) return {};
    return withPiece(pick.width, pick.sheetsAcross, along, minimumCutSetting);
}

RollChoice rollOfWidth(double width, double across, double along, double minimumCutSetting) {
    if (!greater(across, 0) || !greater(along, 0) || !std::isfinite(width)) return {};
    // Capping the quotient at 101 before the cast keeps a tiny across from overflowing the int.
    const double room = std::min((width - kRollEdgeAllowance) / across,
                                 static_cast<double>(kMaxSheetsAcrossRoll) + 1);
    int k = room > 0 ? static_cast<int>(std::floor(room)) : 0;
    // The quotient's rounding must not decide a sheet that fits exactly.
    while (k < kMaxSheetsAcrossRoll && !greater((k + 1) * across + kRollEdgeAllowance, width)) ++k;
    while (k > 0 && greater(k * across + kRollEdgeAllowance, width)) --k;
    k = std::min(k, kMaxSheetsAcrossRoll);
    if (k == 0) return {};
    return withPiece(width, k, along, minimumCutSetting);
}

}  // namespace tessavir
