/*
 * Redraws the view of one box copy from scratch. The reset clears both canvases, drops the two
 * stored sheets of the last layout and restores pen, font and scale. The update then settles the
 * flat size, fits it to the canvas and draws the dieline before its dimension marks.
 */
#include "core/shell/box_view.h"

#include "core/box/dieline.h"
#include "core/box/unfolded_size.h"
#include "core/common/numbers.h"
#include "core/shell/main_window.h"
#include "core/shell/main_window_control_names.h"

namespace tessavir {

void resetBoxCanvas(MainWindow& w) {
    // The drawing area loses what an imposition drew around the sheet.
    w.areaCanvas.clear();
    w.areaCanvas.setBackground(kWindowBackground);
    Canvas& c = w.sheetCanvas;
    c.setGeometry(100, 100, 520, 520);
    c.clear();
    w.layout.result.sheet.reset();
    w.layout.result.otherPlateSheet.reset();
    c.setBackground(kWhite);
    w.draw.drawScale = 0.6f;
    c.setPen(kBlack);
    c.setTextColor(kBlack);
    c.setBrush(kWhite);
    c.setFont(9, 0);
    // The default grain runs horizontally.
    c.drawLine(400, 10, 430, 10);
    c.drawLine(400, 15, 430, 15);
    c.drawLine(400, 20, 430, 20);
    c.writeText(432, 10, "默认纸纹方向");
}

void updateBoxView(MainWindow& w) {
    resetBoxCanvas(w);
    const BoxDimensions dims = w.dimensions();
    // Styles with a typed flat size keep what the two unfolded fields hold; for the others the
    // computed size overwrites them.
    if (!isTypedFlatStyle(w.style)) {
        const UnfoldedSize size = computeUnfoldedSize(w.style, dims);
        w.setText(main_ctl::展开长, formatNumber(size.length));
        w.setText(main_ctl::展开宽, formatNumber(size.width));
    }
    // The size is read back from the fields, so computed and typed flats take the same path from
    // here.
    const CanvasFit fit =
        fitToCanvas(w.number(main_ctl::展开长), w.number(main_ctl::展开宽), w.draw.drawScale);
    if (!fit.drawable) return;  // nothing to scale: only the grain marker stays
    w.draw.drawZoom = fit.drawZoom;
    w.draw.originX = fit.originX;
    w.draw.originY = fit.originY;
    drawDieline(w.sheetCanvas, w.draw, w.style, w.dimensions());
    drawDimensionMarks(w.sheetCanvas, w.draw, w.style);
}

}  // namespace tessavir
