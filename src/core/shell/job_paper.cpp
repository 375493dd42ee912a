#include "core/shell/job_paper.h"

#include "core/common/numbers.h"
#include "core/fitting/utilization.h"
#include "core/shell/main_window.h"

namespace tessavir {

JobPaper jobPaperOf(MainWindow& w) {
    JobPaper job;
    if (w.text("卷筒宽").empty() || w.text("总拼数").empty()) return job;
    job.copiesPerPaper = w.number("总拼数");
    job.paperWidth = w.number("卷筒宽");
    job.paperLength = w.number("卷筒长");
    if (w.checked("按纸张")) {
        job.kind = JobPaper::Kind::Custom;
    } else if (w.checked("不使用卷筒纸")) {
        const std::string caption = w.form.get("纸张尺寸").caption;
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
