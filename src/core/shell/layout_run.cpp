#include "core/shell/layout_run.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/box/dieline.h"
#include "core/check/layout_overlap.h"
#include "core/common/numbers.h"
#include "core/fitting/frame_clip.h"
#include "core/imposition/copy_pieces.h"
#include "core/imposition/copy_transform.h"
#include "core/imposition/layout_size.h"
#include "core/imposition/place_block.h"
#include "core/shell/frame_steps.h"
#include "core/shell/layout_notes.h"
#include "core/shell/main_window.h"
#include "core/shell/method_panel.h"
#include "core/shell/paper_steps.h"
#include "core/shell/plate_run.h"
#include "core/shell/press_step.h"
#include "core/shell/utilization_step.h"

namespace tessavir {
namespace {

// 画板1, in which the sheet canvas is shown.
constexpr int kAreaSize = 720;
// The shift of a sheet cut from a roll from the frame's corner.
constexpr double kRollEdgeShift = 2.5;

// Where the sheet canvas of the given height sits in 画板1.
struct CanvasPlace {
    int left, top;
};
CanvasPlace sheetCanvasPlace(MainWindow& w, int canvasHeight) {
    const double s = w.draw.drawScale;
    if (sheetEdgeShift(w) == 0) return {toPixel(kFrameLeft), toPixel(kFrameBottom - canvasHeight)};
    return {toPixel(kFrameLeft + kRollEdgeShift * s),
            toPixel(kFrameBottom - kRollEdgeShift * s - canvasHeight)};
}

bool workAndTurnOf(MainWindow& w, const BlockLayout& block) {
    return block.cardMargins && w.checked("自翻版选择框");
}

// The turned and cut variants of the one upright dieline, made when first needed.
class CopyShapes {
  public:
    CopyShapes(Dieline upright, double pieceTwoTop)
        : upright_(std::move(upright)), pieceTwoTop_(pieceTwoTop) {}
    const Dieline& get(CopyTurn turn, CopyPiece piece) {
        std::optional<Dieline>& slot =
            cache_[static_cast<size_t>(turn)][static_cast<size_t>(piece)];
        if (!slot) slot = transformDieline(upright_, turn, piece, pieceTwoTop_);
        return *slot;
    }

  private:
    Dieline upright_;
    double pieceTwoTop_;
    std::array<std::array<std::optional<Dieline>, 3>, 4> cache_;
};

}  // namespace

double sheetEdgeShift(MainWindow& w) {
    return w.checked("不使用卷筒纸") || w.checked("按纸张") ? 0 : kRollEdgeShift;
}

// placeBlock on the window: the imposed size into 拼后长/拼后宽, the frame, and the sheet canvas
// sized from the texts and filled; then every copy that 画板1 can show.
void drawBlock(MainWindow& w, const BlockLayout& block, const LayoutRequest& request) {
    const bool workAndTurn = workAndTurnOf(w, block);
    const BlockPlacement placed =
        placeBlock(block.extentAcross, block.extentDown, request.params, workAndTurn);
    w.setText("拼后长", formatNumber(placed.size.imposedLength));
    w.setText("拼后宽", formatNumber(placed.size.imposedWidth));
    drawImpositionFrame(
        w, placed.lengthAlongX ? FrameOrientation::LengthAlongX : FrameOrientation::LengthAlongY);
    w.shownLayout = {true, request, block, placed};

    const float s = w.draw.drawScale;
    Canvas& canvas = w.sheetCanvas;
    const int width = toPixel(w.number("拼后长") * s);
    const int height = toPixel(w.number("拼后宽") * s);
    const CanvasPlace place = sheetCanvasPlace(w, height);
    canvas.setGeometry(place.left, place.top, width, height);
    canvas.setBrush(kSheetGrey);
    canvas.fillRect(0, 0, width, height);

    if (s > 0) {
        // What 画板1 shows of the canvas, in mm on the sheet, with a little room for the
        // truncation of each line's ends.
        const double slack = 2;
        const double left = std::max(0, -place.left),
                     right = std::min(width, kAreaSize - place.left);
        const double top = std::max(0, -place.top),
                     bottom = std::min(height, kAreaSize - place.top);
        const SheetWindow window{(left - slack) / s, (top - slack) / s, (right + slack) / s,
                                 (bottom + slack) / s};
        w.draw.px = computePixelSizes(request.dims, s, w.draw.drawZoom);
        CopyShapes shapes(buildDieline(request.style, w.draw.px),
                          pieceTwoTop(request.style, w.draw.px));
        for (const CopyPlacement& copy : visibleCopiesInDrawingOrder(
                 block, placed.originX, placed.originY, window, kMaxSheetOps)) {
            w.draw.originX = toExtent(copy.x * s);
            w.draw.originY = toExtent(copy.y * s);
            drawDielineAt(canvas, shapes.get(copy.turn, copy.piece), w.draw.originX,
                          w.draw.originY);
            if (canvas.ops().size() >= kMaxSheetOps) break;
        }
    }
    canvas.setBrush(kWhite);
}

namespace {

// A layout of no size: the frame without a sheet, no result, and the note that says why.
void showNoLayout(MainWindow& w) {
    for (const char* name : {"拼后长", "拼后宽"}) w.setText(name, "");
    drawImpositionFrame(w, FrameOrientation::LengthAlongX);
    const int left = toPixel(kFrameLeft), bottom = toPixel(kFrameBottom);
    w.sheetCanvas.setGeometry(left, bottom, 0, 0);
    w.sheetCanvas.setShownArea({left, bottom, 0, 0});
    noteNoLayout(w);
}

void writeOtherPlate(MainWindow& w, const OtherPlateResult& r) {
    w.setText("拼后长1", r.imposedLength);
    w.setText("拼后宽1", r.imposedWidth);
    w.setText("卷筒宽1", r.rollWidth);
    w.setText("卷筒长1", r.rollLength);
    w.setText("总拼数1", r.totalCopies);
    w.setText("编辑框4", r.cutName);
}

void runLayout(MainWindow& w, LayoutMethod method) {
    // The settings file is looked at once for the whole run, however many steps read it.
    SettingsStore::Batch settingsOnce(w.settings);
    writeOtherPlate(w, OtherPlateResult{});
    w.form.at("拼法画板").visible = true;

    const LayoutRequest request = readLayoutRequest(w);
    // The scale follows the sheet of the whole counts.
    LayoutRequest whole = request;
    whole.params.acrossCount = std::trunc(request.params.acrossCount);
    whole.params.downCount = std::trunc(request.params.downCount);
    const BlockLayout scaleBlock = layoutFor(method, whole);
    // A method without a worker leaves the previous sizes in place.
    if (scaleBlock.laidOut)
        chooseDrawScale(w, BlockExtents{scaleBlock.extentAcross, scaleBlock.extentDown});

    w.draw.drawZoom = 1.0f;
    w.sheetCanvas.clear();
    w.shownLayout = {};
    if (method == LayoutMethod::One) w.plateCanvas.clear();

    bool hasSize = true;
    // A plate carries one piece; only a sheet of several copies or pieces can overlap.
    bool overlapping = false;
    if (method == LayoutMethod::One && printsOnPlates(request)) {
        hasSize = flatHasSize(request.style, request.dims);
        if (hasSize) layOutPlates(w, request);
    } else {
        const BlockLayout block = layoutFor(method, request);
        if (block.laidOut) {
            hasSize = layoutHasSize(request.style, request.dims, block, request.params,
                                    workAndTurnOf(w, block));
            if (hasSize) {
                drawBlock(w, block, request);
                overlapping = checkOverlaps(block, request.style, request.dims).overlaps;
            }
        }
    }

    showMethodChoices(w, request.style, request.twoPiece, w.checked("拼法1"));
    if (hasSize) {
        w.setText("拼后总拼数",
                  formatNumber(request.params.acrossCount * request.params.downCount));
        const CanvasPlace place = sheetCanvasPlace(w, w.sheetCanvas.height);
        w.sheetCanvas.setGeometry(place.left, place.top, w.sheetCanvas.width, w.sheetCanvas.height);
        // Copies beyond the frame are cut off at its lines, clear of the rulers and legends.
        w.sheetCanvas.setShownArea(frameInside());

        if (method == LayoutMethod::One) {
            w.writeSettingText("计价模式", "计价", "快速");
            imposeOtherPlate(w);
        }
        const PaperVerdict paper = fitPaper(w, w.checked("按纸张"));
        computeUtilization(w);
        notePaper(w, paper);
        drawRollTicks(w, w.checked("改纸纹") ? TickAxis::X : TickAxis::Y);
        fitPress(w);
        if (overlapping) noteOverlappingCopies(w);
    } else {
        showNoLayout(w);
    }

    Control& results = w.form.at("自动拼版画板");
    if (results.visible) {
        const Geometry& panel = w.form.at("拼法画板").geometry;
        results.geometry.top = panel.top + panel.height;
    }
    w.form.touch();
}

}  // namespace

ImpositionParams readImpositionParams(MainWindow& w) {
    ImpositionParams p;
    p.acrossCount = w.number("横拼数");
    p.downCount = w.number("竖拼数");
    p.hGap = w.number("横间距");
    p.vGap = w.number("竖间距");
    p.gripper = w.number("咬口");
    p.trim = w.number("修边");
    return p;
}

LayoutRequest readLayoutRequest(MainWindow& w) {
    LayoutRequest r;
    r.style = w.style;
    r.dims = w.dimensions();
    r.params = readImpositionParams(w);
    r.twoPiece = w.checked("两片接");
    r.plate = w.checked("版1") ? Plate::One : w.checked("版2") ? Plate::Two : Plate::None;
    return r;
}

void layOutCheckedMethod(MainWindow& w) {
    w.searchRunning = false;
    if (w.checked("拼法2")) {
        layOutMethod2(w);
    } else if (w.checked("拼法3")) {
        layOutMethod3(w);
    } else if (w.checked("拼法4")) {
        layOutMethod4(w);
    } else {
        w.form.at("拼法1").checked = true;
        for (const char* name : {"拼法2", "拼法3", "拼法4"}) w.form.at(name).checked = false;
        layOutMethod1(w);
    }
}

void layOutMethod1(MainWindow& w) {
    runLayout(w, LayoutMethod::One);
}

void layOutMethod2(MainWindow& w) {
    w.searchRunning = false;
    runLayout(w, LayoutMethod::Two);
}

void layOutMethod3(MainWindow& w) {
    w.searchRunning = false;
    runLayout(w, LayoutMethod::Three);
}

void layOutMethod4(MainWindow& w) {
    w.searchRunning = false;
    runLayout(w, LayoutMethod::Four);
}

}  // namespace tessavir
