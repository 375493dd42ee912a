#include "core/fitting/layout_search.h"

#include <limits>

#include "core/common/numbers.h"

namespace tessavir {
namespace {

// The evaluator with the trail of what it evaluated last.
struct TrackedEvaluator {
    LayoutEvaluator evaluator;
    SearchTrail& trail;
    // The imposed size; the paper and the utilization follow in `complete` where needed.
    Evaluation evaluate(int across, int down) {
        Evaluation e = evaluator.imposedSize(across, down);
        trail.evaluated = true;
        trail.lastSlot = e.sheetSlot;
        if (e.sheetSlot != 0) trail.lastCutSlot = e.sheetSlot;
        return e;
    }
    void complete(Evaluation& e) { evaluator.completePaperAndUtilization(e); }
};

// One pass: `alongLength` limits the imposed length, `alongWidth` the imposed width.
struct PassLimits {
    double maxLength, minLength, maxWidth, minWidth;
};

void runPass(TrackedEvaluator& ev, const SearchState& state, const PassLimits& lim,
             std::vector<Candidate>& table) {
    const bool byPress = state.mode == SearchMode::ByPress;
    const bool twoPiece = state.request.twoPiece;
    for (int across = 1; across <= kMaxSearchCount; ++across) {
        const Evaluation first = ev.evaluate(across, 1);
        if (greater(first.imposedLength, lim.maxLength)) return;
        if (byPress && less(first.imposedLength, lim.minLength)) continue;
        for (int down = 1; down <= kMaxSearchCount; ++down) {
            // A work-and-turn sheet needs an even count along one edge.
            if (state.workAndTurn && across % 2 == 1 && down % 2 == 1) continue;
            Evaluation e = down == 1 ? first : ev.evaluate(across, down);
            if (greater(e.imposedLength, lim.maxLength) || greater(e.imposedWidth, lim.maxWidth))
                break;
            if (byPress && !greaterOrEqual(e.imposedWidth, lim.minWidth)) continue;
            ev.complete(e);
            if (e.hasUtilization)
                table.push_back({twoPiece, state.method, across, down, e.utilization});
        }
    }
}

bool within(double value, double max, double min) {
    return !greater(value, max) && greaterOrEqual(value, min);
}

}  // namespace

SearchLimits searchLimitsFor(SearchMode mode, const ReferenceData& data) {
    if (mode == SearchMode::ByPaper)
        return {toFloat(toNumber(data.customPaperLength)), toFloat(toNumber(data.customPaperWidth)),
                0, 0};
    if (!data.autoPressClass) return {};
    const PrintRange& r = data.presses[static_cast<size_t>(*data.autoPressClass)];
    return {toFloat(toNumber(r.maxLength)), toFloat(toNumber(r.maxWidth)),
            toFloat(toNumber(r.minLength)), toFloat(toNumber(r.minWidth))};
}

void searchLayouts(const SearchState& state, const ReferenceData& data,
                   std::vector<Candidate>& table, SearchTrail& trail) {
    const SearchLimits limits = searchLimitsFor(state.mode, data);
    const double maxL = limits.maxLength, maxW = limits.maxWidth;
    // By paper there is no smallest sheet at all (not even an empty one).
    const bool byPaper = state.mode == SearchMode::ByPaper;
    const double none = -std::numeric_limits<double>::infinity();
    const double minL = byPaper ? none : limits.minLength;
    const double minW = byPaper ? none : limits.minWidth;
    TrackedEvaluator ev{LayoutEvaluator(state, data), trail};

    if (state.request.twoPiece) {
        // The two pieces are one layout: 1 × 1, once for each way it fits; the ranking drops the
        // second.
        Evaluation e = ev.evaluate(1, 1);
        ev.complete(e);
        if (!e.hasUtilization) return;
        const Candidate row{true, state.method, 1, 1, e.utilization};
        if (within(e.imposedLength, maxL, minL) && within(e.imposedWidth, maxW, minW))
            table.push_back(row);
        if (within(e.imposedLength, maxW, minW) && within(e.imposedWidth, maxL, minL))
            table.push_back(row);
        return;
    }
    runPass(ev, state, {maxL, minL, maxW, minW}, table);
    runPass(ev, state, {maxW, minW, maxL, minL}, table);
}

}  // namespace tessavir
