#pragma once
// The paper cost of the job as the layout prints it: one plate as it always was, the two plates
// of a two-piece joint added, or a sheet with both pieces counted by its scarcer piece.

#include <string>

#include "core/tools/job_layout.h"
#include "core/tools/paper_cost.h"

namespace tessavir {

// Said on the page under the figures when a two-piece joint changes the count.
inline constexpr const char* kTwoPlatesPaperNote = "两片接分两版印刷：用纸为两版相加";
inline constexpr const char* kOneSheetPaperNote = "两片接同印一张：每张成盒数按较少的一片计";

struct LayoutPaperCost {
    PaperCostTexts texts;
    std::string rule;  // which count of the two pieces applied; empty for a box of one piece
};

LayoutPaperCost layoutPaperCostOf(const JobLayout& job, const PaperCostInputs& inputs);

}  // namespace tessavir
