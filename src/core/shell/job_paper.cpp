#include "core/shell/job_paper.h"

#include "core/shell/layout_job.h"
#include "core/shell/main_window.h"

namespace tessavir {

JobPaper jobPaperOf(MainWindow& w) {
    return runPaperOf(w.layout.request, w.layout.result, w.referenceData().cuts);
}

JobPaper otherPlatePaperOf(MainWindow& w) {
    return runOtherPlatePaperOf(w.layout.request, w.layout.result, w.referenceData().cuts);
}

}  // namespace tessavir
