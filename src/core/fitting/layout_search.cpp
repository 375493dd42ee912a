#include "core/fitting/layout_search.h"

#include <limits>

#include "core/common/numbers.h"
#include "core/fitting/sheet_pipeline.h"

namespace tessavir {
namespace {

// The pipeline with the trail of what it evaluated last.
struct TrackedEvaluator {
    SheetPipeline pipeline;
    SearchTrail& trail;
    // The imposed size; the paper and the utilization follow in `complete` where needed.
    Evaluation evaluate(int across, int down) {
        Evaluation e = pipeline.imposedSize(across, down);
        trail.evaluated = true;
        trail.lastSlot = e.cut.slot;
        if (e.cut.slot != 0) trail.lastCutSlot = e.cut.slot;
        return e;
    }
    void complete(Evaluation& e) { pipeline.completePaperAndUtilization(e); }
};

// One pass: `alongLength` limits the imposed length, `alongWidth` the imposed width.
struct PassLimits {
    double maxLength, minLength, maxWidth, minWidth;
};

void runPass(TrackedEvaluator& ev, const SheetRequest& request, const PassLimits& lim,
             std::vector<Candidate>& table) {
    const bool byPress = searchModeOf(request) == SearchMode::ByPress;
    const bool twoPiece = request.layout.twoPiece;
    for (int across = 1; across <= kMaxSearchCount; ++across) {
        const Evaluation first = ev.evaluate(across, 1);
        if (greater(first.imposedLength, lim.maxLength)) return;
        if (byPress && less(first.imposedLength, lim.minLength)) continue;
        for (int down = 1; down <= kMaxSearchCount; ++down) {
            // A work-and-turn sheet needs an even count along one edge.
            if (request.workAndTurn && across % 2 == 1 && down % 2 == 1) continue;
            Evaluation e = down == 1 ? first : ev.evaluate(across, down);
            if (greater(e.imposedLength, lim.maxLength) || greater(e.imposedWidth, lim.maxWidth))
                break;
            if (byPress && !greaterOrEqual(e.imposedWidth, lim.minWidth)) continue;
            ev.complete(e);
            if (e.hasUtilization)
                table.push_back({twoPiece, request.method, across, down, e.utilization});
        }
    }
}

bool within(double value, double max, double min) {
    return !greater(value, max) && greaterOrEqual(value, min);
}

}  // namespace

SearchMode searchModeOf(const SheetRequest& request) {
    return request.mode == ImpositionMode::ByPaper ? SearchMode::ByPaper : SearchMode::ByPress;
}

SearchLimits searchLimitsFor(SearchMode mode, const ReferenceData& data) {
    if (mode == SearchMode::ByPaper)
        return {toFloat(toNumber(data.customPaperLength)), toFloat(toNumber(data.customPaperWidth)),
                0, 0};
    if (!data.autoPressClass) return {};
    const PrintRange& r = data.presses[static_cast<size_t>(*data.autoPressClass)];
    return {toFloat(toNumber(r.maxLength)), toFloat(toNumber(r.maxWidth)),
            toFloat(toNumber(r.minLength)), toFloat(toNumber(r.minWidth))};
}

void searchLayouts(const SheetRequest& request, const ReferenceData& data,
                   std::vector<Candidate>& table, SearchTrail& trail) {
    const SearchMode mode = searchModeOf(request);
    const SearchLimits limits = searchLimitsFor(mode, data);
    const double maxL = limits.maxLength, maxW = limits.maxWidth;
    // By paper there is no smallest sheet at all (not even an empty one).
    const bool byPaper = mode == SearchMode::ByPaper;
    const double none = -std::numeric_limits<double>::infinity();
    const double minL = byPaper ? none : limits.minLength;
    const double minW = byPaper ? none : limits.minWidth;
    TrackedEvaluator ev{SheetPipeline(request, data), trail};

    if (request.layout.twoPiece) {
        // The two pieces are one layout: 1 × 1, once for each way it fits; the ranking drops the
        // second.
        Evaluation e = ev.evaluate(1, 1);
        ev.complete(e);
        if (!e.hasUtilization) return;
        const Candidate row{true, request.method, 1, 1, e.utilization};
        if (within(e.imposedLength, maxL, minL) && within(e.imposedWidth, maxW, minW))
            table.push_back(row);
        if (within(e.imposedLength, maxW, minW) && within(e.imposedWidth, maxL, minL))
            table.push_back(row);
        return;
    }
    runPass(ev, request, {maxL, minL, maxW, minW}, table);
    runPass(ev, request, {maxW, minW, maxL, minL}, table);
}

}  // namespace tessavir
