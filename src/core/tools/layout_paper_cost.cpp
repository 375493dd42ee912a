/*
 * Sends a job with exactly two papers to the two-plate sum and any other to the single-paper
 * calculation, where an empty list becomes a default paper that yields no figures.
 */
#include "core/tools/layout_paper_cost.h"

#include "core/tools/two_plate_paper_cost.h"

namespace tessavir {

LayoutPaperCost layoutPaperCostOf(const JobLayout& job, const PaperCostInputs& inputs) {
    LayoutPaperCost out;
    if (job.papers.size() == 2) {
        out.texts = twoPlatePaperCostOf(job.papers[0], job.papers[1], inputs).total;
        out.rule = kTwoPlatesPaperNote;
        return out;
    }
    out.texts = paperCostOf(job.papers.empty() ? JobPaper{} : job.papers.front(), inputs);
    if (job.rule == TwoPieceRule::OneSheet) out.rule = kOneSheetPaperNote;
    return out;
}

}  // namespace tessavir
