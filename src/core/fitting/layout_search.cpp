#include "core/fitting/layout_search.h"

#include <limits>
#include <optional>

#include "core/common/numbers.h"
#include "core/fitting/sheet_pipeline.h"
#include "core/imposition/layout_size.h"

namespace tessavir {
namespace {

// The limits of one pass: its sheet's length against maxLength and minLength, its width against
// maxWidth and minWidth.
struct PassLimits {
    double maxLength, minLength, maxWidth, minWidth;
};

// One pass of the enumeration as it stands, and what it has found and evaluated so far.
struct Pass {
    explicit Pass(const PassLimits& limits) : lim(limits) {}
    PassLimits lim;
    bool ended = false;  // its loop over the counts across has ended
    bool down = false;   // its loop over the counts down runs for the count across at hand
    std::vector<Candidate> rows;
    bool evaluated = false;
    int lastSlot = 0;
    int lastCutSlot = 0;

    void noteEvaluation(const MeasuredSheet& sheet) {
        evaluated = true;
        lastSlot = sheet.cut.slot;
        if (sheet.cut.slot != 0) lastCutSlot = sheet.cut.slot;
    }
};

// The two passes walk the same counts, across by across and down by down, and each count
// evaluates to the same sheet, paper and utilization in both: they are walked together, each
// count evaluated once, and each pass keeps its own rows and its own end. The rows are the
// first pass's, then the second's, as if the passes had run one after the other.
void runPasses(SheetPipeline& pipeline, const SheetRequest& request, Pass& first, Pass& second,
               std::vector<Candidate>& table) {
    const bool byPress = searchModeOf(request) == SearchMode::ByPress;
    Pass* const passes[] = {&first, &second};
    for (int across = 1; across <= kMaxSearchCount; ++across) {
        if (first.ended && second.ended) break;
        const MeasuredSheet single = pipeline.imposedSize(across, 1);
        for (Pass* p : passes) {
            p->down = false;
            if (p->ended) continue;
            p->noteEvaluation(single);
            if (greater(single.imposedLength, p->lim.maxLength)) {
                p->ended = true;
                continue;
            }
            p->down = !(byPress && less(single.imposedLength, p->lim.minLength));
        }
        for (int down = 1; down <= kMaxSearchCount && (first.down || second.down); ++down) {
            // A work-and-turn sheet needs an even count along one edge.
            if (request.workAndTurn && across % 2 == 1 && down % 2 == 1) continue;
            const MeasuredSheet sheet = down == 1 ? single : pipeline.imposedSize(across, down);
            std::optional<Evaluation> rated;
            for (Pass* p : passes) {
                if (!p->down) continue;
                if (down != 1) p->noteEvaluation(sheet);
                if (greater(sheet.imposedLength, p->lim.maxLength) ||
                    greater(sheet.imposedWidth, p->lim.maxWidth)) {
                    p->down = false;
                    continue;
                }
                if (byPress && !greaterOrEqual(sheet.imposedWidth, p->lim.minWidth)) continue;
                if (!rated) {
                    rated.emplace(sheet);
                    pipeline.completePaperAndUtilization(*rated);
                }
                if (rated->hasUtilization)
                    p->rows.push_back({false, request.method, across, down, rated->utilization});
            }
        }
    }
    table.insert(table.end(), first.rows.begin(), first.rows.end());
    table.insert(table.end(), second.rows.begin(), second.rows.end());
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
    // A box of no size gives no layout at all, whatever its sheet would measure.
    if (!flatHasSize(request.layout.style, request.layout.dims)) return;
    const SearchMode mode = searchModeOf(request);
    const SearchLimits limits = searchLimitsFor(mode, data);
    const double maxL = limits.maxLength, maxW = limits.maxWidth;
    // By paper there is no smallest sheet at all (not even an empty one).
    const bool byPaper = mode == SearchMode::ByPaper;
    const double none = -std::numeric_limits<double>::infinity();
    const double minL = byPaper ? none : limits.minLength;
    const double minW = byPaper ? none : limits.minWidth;
    SheetPipeline pipeline(request, data);

    if (request.layout.twoPiece) {
        // The two pieces are one layout: 1 × 1, once for each way it fits; the ranking drops the
        // second.
        const Evaluation e = pipeline.evaluate(1, 1);
        trail.evaluated = true;
        trail.lastSlot = e.cut.slot;
        if (e.cut.slot != 0) trail.lastCutSlot = e.cut.slot;
        if (!e.hasUtilization) return;
        const Candidate row{true, request.method, 1, 1, e.utilization};
        if (within(e.imposedLength, maxL, minL) && within(e.imposedWidth, maxW, minW))
            table.push_back(row);
        if (within(e.imposedLength, maxW, minW) && within(e.imposedWidth, maxL, minL))
            table.push_back(row);
        return;
    }
    // The sheet's length along the press's (or paper's) length, then across it.
    Pass lengthAlong({maxL, minL, maxW, minW});
    Pass lengthAcross({maxW, minW, maxL, minL});
    runPasses(pipeline, request, lengthAlong, lengthAcross, table);
    // What the last evaluations of the passes, one after the other, leave behind.
    for (const Pass* p : {&lengthAlong, &lengthAcross}) {
        if (!p->evaluated) continue;
        trail.evaluated = true;
        trail.lastSlot = p->lastSlot;
        if (p->lastCutSlot != 0) trail.lastCutSlot = p->lastCutSlot;
    }
}

}  // namespace tessavir
