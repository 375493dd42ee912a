#include "core/shell/job_paper.h"

#include "core/common/numbers.h"
#include "core/fitting/utilization.h"
#include "core/shell/main_window.h"

namespace tessavir {

JobPaper jobPaperOf(MainWindow& w) {
    JobPaper job;
    const SheetRequest& request = w.layout.request;
    const SheetFigures& f = w.layout.result.figures;
    if (!f.paperWidth.shown() || !f.totalCopies.shown()) return job;
    job.copiesPerPaper = f.totalCopies.value();
    job.paperWidth = f.paperWidth.value();
    job.paperLength = f.paperLength.value();
    if (request.mode == ImpositionMode::ByPaper) {
        job.kind = JobPaper::Kind::Custom;
    } else if (request.sheetPaper) {
        const std::string& caption = f.paperCaption;
        const SheetOfCaption sheet = sheetOfCaption(caption);
        if (sheet.fullSheetSlot == 0) return job;
        // The full sheet as the price tools show it: the stored, trimmed sheet plus the trim.
        const CutSize& full = w.referenceData().cuts.at(sheet.fullSheetSlot);
        job.kind = JobPaper::Kind::Sheet;
        job.cutName = caption;
        job.cutsPerFullSheet = sheet.divisor;
        job.fullLength = toNumber(full.length) + kFullSheetTrim;
        job.fullWidth = toNumber(full.width) + kFullSheetTrim;
    } else {
        job.kind = JobPaper::Kind::Roll;
    }
    return job;
}

}  // namespace tessavir
