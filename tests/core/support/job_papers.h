#pragma once
// Papers of an imposed job as the paper-cost page receives them.

#include "core/tools/paper_cost.h"

namespace tessavir::testing {

// A 正四开 sheet (a quarter of 1092 × 787) with `copies` on it.
inline JobPaper quarterSheet(double copies = 4) {
    JobPaper p;
    p.kind = JobPaper::Kind::Sheet;
    p.cutName = "正四开";
    p.cutsPerFullSheet = 4;
    p.fullLength = 1092;
    p.fullWidth = 787;
    p.paperWidth = 547;
    p.paperLength = 398;
    p.copiesPerPaper = copies;
    return p;
}

}  // namespace tessavir::testing
