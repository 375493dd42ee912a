#include "core/shell/search_fields.h"

#include "core/common/numbers.h"
#include "core/imposition/method_worker.h"
#include "core/shell/frame_steps.h"
#include "core/shell/layout_run.h"
#include "core/shell/main_window.h"
#include "core/shell/paper_steps.h"
#include "core/shell/utilization_step.h"

namespace tessavir {
namespace {

// The selected method radio; none is selected when the result is empty.
std::optional<LayoutMethod> selectedMethod(const MainWindow& w) {
    if (w.checked("拼法4")) return LayoutMethod::Four;
    if (w.checked("拼法3")) return LayoutMethod::Three;
    if (w.checked("拼法2")) return LayoutMethod::Two;
    if (w.checked("拼法1")) return LayoutMethod::One;
    return std::nullopt;
}

}  // namespace

SearchState readSearchState(const MainWindow& w, SearchMode mode) {
    SearchState s;
    s.mode = mode;
    s.request.style = w.style;
    s.request.dims = w.dimensions();
    s.request.params.hGap = w.number("横间距");
    s.request.params.vGap = w.number("竖间距");
    s.request.params.gripper = w.number("咬口");
    s.request.params.trim = w.number("修边");
    s.request.twoPiece = w.checked("两片接");
    s.request.plate = w.checked("版1") ? Plate::One : w.checked("版2") ? Plate::Two : Plate::None;
    const auto method = selectedMethod(w);
    s.methodSelected = method.has_value();
    s.method = method.value_or(LayoutMethod::One);
    s.workAndTurn = w.checked("自翻版选择框");
    s.sheetPaper = w.checked("不使用卷筒纸");
    s.grainChanged = w.checked("改纸纹");
    s.paperCaption = w.form.get("纸张尺寸").caption;
    s.piece = selectedPlatePiece(w);
    return s;
}

void imposedSizeOf(MainWindow& w, int across, int down) {
    LayoutRequest request = readLayoutRequest(w);
    request.params.acrossCount = across;
    request.params.downCount = down;
    BlockExtents block;
    if (const auto method = selectedMethod(w)) {
        const BlockLayout layout = layoutFor(*method, request);
        if (layout.laidOut) block = {layout.extentAcross, layout.extentDown};
    }
    imposedSizeOf(w, block, across, down);
}

void evaluateLayout(MainWindow& w, SearchMode mode, int across, int down) {
    imposedSizeOf(w, across, down);
    w.setText("拼后总拼数", formatNumber(static_cast<double>(across) * down));
    fitPaper(w, mode == SearchMode::ByPaper);
    computeUtilization(w);
}

}  // namespace tessavir
