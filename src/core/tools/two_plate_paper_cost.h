#pragma once
// The paper of a box made of two pieces printed on two plates (method 1 of the two-piece
// joint): every box needs one copy from each plate, so each plate is printed for the whole
// quantity on its own paper, and the job's paper is that of both plates together.

#include "core/tools/paper_cost.h"

namespace tessavir {

struct TwoPlatePaperCost {
    // Each plate on its own, as the page shows a single plate.
    PaperCostTexts plateOne;
    PaperCostTexts plateTwo;
    // The job: 用纸张数, 全张数, 用纸重量 and 纸张成本 are the sums of the plates' figures as
    // shown, 单个成本 is that 纸张成本 per copy; 成本纸张 and 每张拼数 name both plates
    // ("版1 …；版2 …", "6 + 6"). Without figures unless both plates have them.
    PaperCostTexts total;
};

TwoPlatePaperCost twoPlatePaperCostOf(const JobPaper& plateOne, const JobPaper& plateTwo,
                                      const PaperCostInputs& inputs);

}  // namespace tessavir
