#include "core/imposition/two_piece.h"

#include "core/common/numbers.h"
#include "core/fitting/paper_fit.h"
#include "core/imposition/layout_run.h"
#include "core/imposition/place_block.h"
#include "core/imposition/plate_composite.h"
#include "core/shell/main_window.h"

namespace tessavir {
namespace {

void selectPlate(MainWindow& w, Plate plate) {
    w.form.at("版1").checked = plate == Plate::One;
    w.form.at("版2").checked = plate == Plate::Two;
}

// The other plate's sheet, sized by the placeBlock rule without drawing.
void writeOtherPlateSize(MainWindow& w, const LayoutRequest& request) {
    const BoxDimensions& d = request.dims;
    const CopyPiece piece = plateToPiece(request.style, otherPlate(request.plate));
    const BlockPlacement placed =
        placeBlock(toExtent(d.glue + d.length + d.width),
                   toExtent(pieceHeight(request.style, d, piece)), request.params);
    w.setText("拼后长1", formatNumber(placed.size.imposedLength));
    w.setText("拼后宽1", formatNumber(placed.size.imposedWidth));
}

}  // namespace

bool printsOnPlates(const LayoutRequest& request) {
    return request.twoPiece && allowsTwoPiece(request.style);
}

Plate otherPlate(Plate plate) {
    switch (plate) {
        case Plate::One:
            return Plate::Two;
        case Plate::Two:
            return Plate::One;
        case Plate::None:
            break;
    }
    return Plate::None;
}

bool runPlateWorker(MainWindow& w, const LayoutRequest& request) {
    const BlockLayout block = method1Layout(request);
    if (!block.laidOut) return false;
    drawBlock(w, block, request);
    writeOtherPlateSize(w, request);
    return true;
}

void layOutPlates(MainWindow& w, const LayoutRequest& request) {
    const Plate selected = request.plate;
    if (selected == Plate::None) {
        // Only the carton and the bag, whose plates are alike, have a piece to show.
        runPlateWorker(w, request);
        return;
    }
    const Plate other = otherPlate(selected);
    LayoutRequest otherRequest = request;
    otherRequest.plate = other;
    selectPlate(w, other);
    runPlateWorker(w, otherRequest);

    // 画板3 is twice as wide as this plate's canvas and as high as plate 1's.
    const double plateOneWidth = w.number(other == Plate::One ? "拼后宽" : "拼后宽1");
    w.plateCanvas.setGeometry(0, 0, toPixel(2.0 * w.sheetCanvas.width + kPlateGap),
                              toPixel(plateOneWidth * static_cast<double>(w.draw.drawScale)));
    copyPlateIntoComposite(w, other);

    selectPlate(w, selected);
    w.sheetCanvas.clear();
    runPlateWorker(w, request);
    copyPlateIntoComposite(w, selected);
}

void imposeOtherPlate(MainWindow& w) {
    const LayoutRequest request = readLayoutRequest(w);
    if (!printsOnPlates(request) || !w.form.at("拼法1").checked) return;
    // With no plate selected nothing was laid out, so there is no other plate to fit.
    if (plateToPiece(request.style, request.plate) == CopyPiece::WholeCopy) return;

    w.setText("拼后长", w.form.at("拼后长1").text);
    w.setText("拼后宽", w.form.at("拼后宽1").text);
    if (w.form.at("不使用卷筒纸").checked)
        fitSheetPaper(w);
    else
        fitRoll(w);
    w.setText("卷筒宽1", w.form.at("卷筒宽").text);
    w.setText("卷筒长1", w.form.at("卷筒长").text);
    w.setText("总拼数1", w.form.at("总拼数").text);
    w.setText("编辑框4", w.form.at("编辑框3").text);

    w.sheetCanvas.clear();
    runPlateWorker(w, request);
}

}  // namespace tessavir
