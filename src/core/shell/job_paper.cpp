#include "core/shell/job_paper.h"

#include "core/common/numbers.h"
#include "core/fitting/utilization.h"
#include "core/shell/main_window.h"
#include "core/store/cut_table.h"

namespace tessavir {
namespace {

// The paper of a sheet whose paper fields show `width` × `length` with `copies` on it, cut from
// the sheet paper `caption` names when the layout is on sheet paper.
JobPaper paperOf(MainWindow& w, const std::string& caption, const Figure& width,
                 const Figure& length, const Figure& copies) {
    JobPaper job;
    const SheetRequest& request = w.layout.request;
    if (!width.shown() || !copies.shown()) return job;
    job.copiesPerPaper = copies.value();
    job.paperWidth = width.value();
    job.paperLength = length.value();
    if (request.mode == ImpositionMode::ByPaper) {
        job.kind = JobPaper::Kind::Custom;
    } else if (request.sheetPaper) {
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

}  // namespace

JobPaper jobPaperOf(MainWindow& w) {
    const SheetFigures& f = w.layout.result.figures;
    return paperOf(w, f.paperCaption, f.paperWidth, f.paperLength, f.totalCopies);
}

JobPaper otherPlatePaperOf(MainWindow& w) {
    const OtherPlateFigures& f = w.layout.result.figures.otherPlate;
    const std::string caption =
        f.cutSlot.shown() ? cutLabelOfSlot(static_cast<int>(f.cutSlot.value())) : std::string();
    return paperOf(w, caption, f.paperWidth, f.paperLength, f.totalCopies);
}

}  // namespace tessavir
