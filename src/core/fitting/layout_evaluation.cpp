#include "core/fitting/layout_evaluation.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/common/numbers.h"
#include "core/fitting/imposition_frame.h"
#include "core/fitting/paper_fit.h"
#include "core/imposition/method_worker.h"

namespace tessavir {

LayoutEvaluator::LayoutEvaluator(const SearchState& state, const ReferenceData& data)
    : state_(state), data_(data) {
    const LayoutRequest& r = state_.request;
    area_ = materialAreaOf(r.style, r.dims, state_.piece);

    // The cut table as chooseCutSize reads it.
    for (int slot = 1; slot <= kCutSlotCount; ++slot) {
        const double length = wholeNumber(data.cuts.at(slot).length);
        const double width = wholeNumber(data.cuts.at(slot).width);
        cuts_.push_back({slot, length, width, length * width});
    }
    slotRatings_.resize(kCutSlotCount + 1);
    for (int slot = 1; slot <= kCutSlotCount; ++slot) {
        const SheetOfCaption sheet = sheetOfCaption(cutLabelOfSlot(slot));
        SlotRating& rating = slotRatings_[static_cast<size_t>(slot)];
        if (sheet.fullSheetSlot == 0) continue;
        const CutSize& full = data.cuts.at(sheet.fullSheetSlot);
        rating.length = std::trunc(toNumber(full.length) + kFullSheetTrim);
        rating.width = std::trunc(toNumber(full.width) + kFullSheetTrim);
        rating.divisor = sheet.divisor;
    }

    for (const double width : data.rollWidths)
        if (width > 0) ascendingWidths_.push_back(width);
    std::sort(ascendingWidths_.begin(), ascendingWidths_.end());
    ascendingWidths_.erase(std::unique(ascendingWidths_.begin(), ascendingWidths_.end()),
                           ascendingWidths_.end());
    largestWidth_ = data.rollWidths.empty()
                        ? 0
                        : *std::max_element(data.rollWidths.begin(), data.rollWidths.end());

    customPaperEmpty_ = data.customPaperLength.empty();
    customWidth_ = toNumber(data.customPaperLength);  // 卷筒宽 takes the length of the paper
    customLength_ = toNumber(data.customPaperWidth);
}

double LayoutEvaluator::throughText(double value) {
    if (value > -1e13 && value < 1e13 &&
        value == static_cast<double>(static_cast<long long>(value)))
        return fieldValue(value);
    const std::uint64_t key = std::bit_cast<std::uint64_t>(value);
    const auto it = texts_.find(key);
    if (it != texts_.end()) return it->second;
    return texts_.emplace(key, fieldValue(value)).first->second;
}

LayoutEvaluator::CutsByWidth LayoutEvaluator::cutsFor(double longSide) const {
    std::vector<CutEntry> longEnough;
    for (const CutEntry& c : cuts_)
        if (greaterOrEqual(c.length, longSide)) longEnough.push_back(c);
    std::sort(longEnough.begin(), longEnough.end(),
              [](const CutEntry& a, const CutEntry& b) { return a.width < b.width; });
    CutsByWidth byWidth;
    byWidth.bestFromHere.resize(longEnough.size());
    const CutEntry* best = nullptr;
    for (std::size_t i = longEnough.size(); i-- > 0;) {
        const CutEntry& c = longEnough[i];
        if (!best || c.area < best->area || (c.area == best->area && c.slot > best->slot))
            best = &c;
        byWidth.bestFromHere[i] = best->slot;
    }
    for (const CutEntry& c : longEnough) byWidth.widths.push_back(c.width);
    return byWidth;
}

int LayoutEvaluator::chooseCut(double longSide, double shortSide) {
    // chooseCutSize keeps the smallest area among the cuts that hold the sheet, the highest
    // slot among equal areas. The cuts long enough depend on the long side alone, which a search
    // meets again and again; among them the wide enough ones are those from some width on.
    const std::uint64_t key = std::bit_cast<std::uint64_t>(longSide);
    if (!lastCuts_ || lastLongSide_ != key) {
        auto it = cutsByLongSide_.find(key);
        if (it == cutsByLongSide_.end()) it = cutsByLongSide_.emplace(key, cutsFor(longSide)).first;
        lastCuts_ = &it->second;
        lastLongSide_ = key;
    }
    const CutsByWidth& byWidth = *lastCuts_;
    const auto first =
        std::partition_point(byWidth.widths.begin(), byWidth.widths.end(),
                             [&](double w) { return !greaterOrEqual(w, shortSide); });
    if (first == byWidth.widths.end()) return 0;
    return byWidth.bestFromHere[static_cast<std::size_t>(first - byWidth.widths.begin())];
}

const LayoutEvaluator::RollPick& LayoutEvaluator::pickRoll(double across) {
    const std::uint64_t key = std::bit_cast<std::uint64_t>(across);
    const auto it = rolls_.find(key);
    if (it != rolls_.end()) return it->second;
    // As chooseRoll: the narrowest width that holds k sheets, for the k with the best fill.
    RollPick pick;
    float best = 0;
    for (int k = 1; k <= kMaxSheetsAcrossRoll; ++k) {
        const double needed = k * across + kRollEdgeAllowance;
        if (greater(needed, largestWidth_)) break;
        const auto narrowest =
            std::partition_point(ascendingWidths_.begin(), ascendingWidths_.end(),
                                 [&](double w) { return greater(needed, w); });
        if (narrowest == ascendingWidths_.end()) continue;
        const float ratio = toFloat(k * across / *narrowest);
        if (greater(ratio, best)) {
            pick = {*narrowest, k};
            best = ratio;
        }
    }
    return rolls_.emplace(key, pick).first->second;
}

void LayoutEvaluator::fitPaper(Evaluation& e) {
    if (state_.mode == SearchMode::ByPaper) {
        // The custom paper takes the sheet as it is.
        e.paperFound = !customPaperEmpty_;
        e.paperWidth = customWidth_;
        e.paperLength = customLength_;
        e.hasPaperLength = !data_.customPaperWidth.empty();
        e.totalCopies = e.copies;
        return;
    }
    if (state_.sheetPaper) {
        if (e.sheetSlot == 0) return;
        const CutEntry& cut = cuts_[static_cast<std::size_t>(e.sheetSlot - 1)];
        const double shown = isFullSheetSlot(e.sheetSlot) ? kFullSheetTrim : 0;
        e.paperFound = true;
        e.paperWidth = throughText(cut.length + shown);
        e.paperLength = throughText(cut.width + shown);
        e.hasPaperLength = true;
        e.totalCopies = e.copies;
        return;
    }
    // By default the imposed length runs along the roll; a changed grain turns it across.
    const double across = state_.grainChanged ? e.imposedLength : e.imposedWidth;
    const double along = state_.grainChanged ? e.imposedWidth : e.imposedLength;
    const RollPick& pick = pickRoll(across);
    if (pick.sheetsAcross == 0) return;
    e.paperFound = true;
    e.paperWidth = throughText(pick.width);
    e.totalCopies = throughText(pick.sheetsAcross * e.copies);
    const double minimumCut = data_.minimumCutSetting;
    double rowsAlong = 1, piece = along + kRollEdgeAllowance;
    if (nearlyEqual(minimumCut, 0)) {
        if (!greaterOrEqual(piece, kRollMinimumCut)) {
            rowsAlong = truncDiv(kRollMinimumCut, along) + 1;
            piece = along * rowsAlong + kRollEdgeAllowance;
        }
    } else if (!nearlyEqual(minimumCut, 1)) {
        return;  // no piece length: 卷筒长 stays empty
    }
    e.hasPaperLength = true;
    e.paperLength = throughText(piece);
    e.totalCopies = throughText(e.totalCopies * rowsAlong);
}

void LayoutEvaluator::rate(Evaluation& e) {
    if (!e.paperFound) return;
    Utilization u;
    if (!state_.sheetPaper) {
        u = utilizationOf(area_, e.totalCopies, e.paperLength, e.paperWidth, 1);
    } else if (state_.mode == SearchMode::ByPress) {
        const SlotRating& r = slotRatings_[static_cast<size_t>(e.sheetSlot)];
        u = utilizationOf(area_, e.totalCopies, r.length, r.width, r.divisor);
    } else {
        const RatedPaper paper{true, state_.paperCaption, e.paperLength, e.paperWidth};
        u = utilizationOnPaper(area_, e.totalCopies, paper, data_.cuts);
    }
    e.hasUtilization = u.valid;
    e.utilization = u.percent;
}

Evaluation LayoutEvaluator::imposedSize(int across, int down) {
    Evaluation e;
    LayoutRequest r = state_.request;
    r.params.acrossCount = across;
    r.params.downCount = down;
    BlockExtents block;
    if (state_.methodSelected) {
        const BlockLayout layout = layoutFor(state_.method, r);
        if (layout.laidOut) block = {layout.extentAcross, layout.extentDown};
    }
    const SheetMargins margins{r.params.gripper, r.params.trim, state_.workAndTurn};
    const SheetSize size = imposedSizeFrom(block, margins, across, down);
    e.imposedLength = throughText(size.length);
    e.imposedWidth = throughText(size.width);
    e.copies = throughText(static_cast<double>(across) * down);
    if (state_.mode == SearchMode::ByPress && state_.sheetPaper) {
        const float length = toFloat(e.imposedLength), width = toFloat(e.imposedWidth);
        e.sheetSlot = chooseCut(std::max(length, width), std::min(length, width));
    }
    return e;
}

void LayoutEvaluator::completePaperAndUtilization(Evaluation& e) {
    fitPaper(e);
    rate(e);
}

Evaluation LayoutEvaluator::evaluate(int across, int down) {
    Evaluation e = imposedSize(across, down);
    completePaperAndUtilization(e);
    return e;
}

}  // namespace tessavir
