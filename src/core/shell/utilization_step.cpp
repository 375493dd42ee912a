#include "core/shell/utilization_step.h"

#include "core/common/numbers.h"
#include "core/shell/main_window.h"

namespace tessavir {

PlatePiece selectedPlatePiece(const MainWindow& w) {
    return platePieceOf(w.checked("两片接"), w.checked("拼法1"), w.checked("版1"),
                        w.checked("版2"));
}

float materialArea(const MainWindow& w) {
    return materialAreaOf(w.style, w.dimensions(), selectedPlatePiece(w));
}

void computeUtilization(MainWindow& w) {
    const RatedPaper paper{w.checked("不使用卷筒纸"), w.form.get("纸张尺寸").caption,
                           w.number("卷筒长"), w.number("卷筒宽")};
    const Utilization u =
        utilizationOnPaper(materialArea(w), w.number("总拼数"), paper, w.referenceData().cuts);
    // Without a paper (no sheet, no roll length) or without copies counted on it there is nothing
    // to show rather than inf, nan or 0.
    const bool rated = u.valid && !w.text("卷筒宽").empty() && !w.text("总拼数").empty();
    w.setText("纸张利用率", rated ? formatFloat(u.percent) : "");
}

}  // namespace tessavir
