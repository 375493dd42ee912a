#pragma once
// The enumeration of the automatic search: every count of copies across and down whose imposed
// sheet the press (or the custom paper) takes, in two passes, the sheet's length first along the
// press's length, then across it.

#include <cstdint>
#include <vector>

#include "core/fitting/search_plan.h"
#include "core/fitting/sheet_request.h"
#include "core/store/reference_data.h"

namespace tessavir {

// One row of the candidate table.
struct Candidate {
    bool twoPiece = false;
    LayoutMethod method = LayoutMethod::One;
    int across = 1;
    int down = 1;
    float utilization = 0;  // as held in 纸张利用率
};

// The counters run from 1 to this many.
inline constexpr int kMaxSearchCount = 1000;

// What the press or the paper allows, as 32-bit floats: by press the auto-imposition class's
// largest and smallest sheet (all 0 when no class is chosen), by paper the custom paper and no
// smallest sheet.
struct SearchLimits {
    float maxLength = 0, maxWidth = 0, minLength = 0, minWidth = 0;
};
SearchLimits searchLimitsFor(SearchMode mode, const ReferenceData& data);

// What the evaluations leave behind in the window's working fields and the paper button: on
// sheet paper the cut of the last evaluation (0 when none held its sheet) and the last cut that
// held one, whose name the paper button keeps.
struct SearchTrail {
    bool evaluated = false;
    int lastSlot = 0;
    int lastCutSlot = 0;
};

// The search mode of a request: by paper, or else by press.
SearchMode searchModeOf(const SheetRequest& request);

// Appends the candidates of the request's method to `table`: every count of copies evaluated
// by the sheet pipeline.
void searchLayouts(const SheetRequest& request, const ReferenceData& data,
                   std::vector<Candidate>& table, SearchTrail& trail);

}  // namespace tessavir
