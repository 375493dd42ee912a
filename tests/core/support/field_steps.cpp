#include "field_steps.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/common/numbers.h"
#include "core/fitting/paper_fit.h"
#include "core/fitting/press_fit.h"
#include "core/imposition/method_worker.h"
#include "core/shell/layout_fields.h"
#include "core/shell/main_window.h"
#include "core/shell/press_step.h"

namespace tessavir {
namespace {

// 总拼数: the sheets across the roll, times the rows of sheets in a piece; and the piece length.
void writeRollCounts(MainWindow& w, const RollChoice& choice) {
    w.setText("总拼数", formatNumber(choice.sheetsAcross * w.number("拼后总拼数")));
    if (choice.hasLength) {
        w.setText("卷筒长", formatNumber(choice.pieceLength));
        w.setText("总拼数", formatNumber(w.number("总拼数") * choice.rowsAlong));
    }
}

void clearWhenNoPaper(MainWindow& w) {
    if (w.text("卷筒宽").empty()) {
        for (const char* name : {"卷筒长", "总拼数", "纸张利用率"}) w.setText(name, "");
    }
}

// The integer value of a count field, kept inside int.
int wholeCount(double value) {
    if (!std::isfinite(value)) return 0;
    const double limit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(value), -limit, limit));
}

// The selected method radio; none is selected when the result is empty.
std::optional<LayoutMethod> selectedMethod(const MainWindow& w) {
    if (w.checked("拼法4")) return LayoutMethod::Four;
    if (w.checked("拼法3")) return LayoutMethod::Three;
    if (w.checked("拼法2")) return LayoutMethod::Two;
    if (w.checked("拼法1")) return LayoutMethod::One;
    return std::nullopt;
}

}  // namespace

PaperVerdict fitSheetPaper(MainWindow& w) {
    w.setText("编辑框3", "");
    w.setText("卷筒宽", "");
    w.setText("卷筒长", "");
    const float length = toFloat(w.number("拼后长"));
    const float width = toFloat(w.number("拼后宽"));
    const SheetChoice choice =
        chooseCutSize(w.referenceData().cuts, std::max(length, width), std::min(length, width));
    if (choice.slot == 0) {
        reportMisfit(w, FittingMisfit::LargerThanEveryCut);
    } else {
        w.setText("大于拼后面积的印刷机面积", formatNumber(choice.area));
        // A full sheet is shown at its nominal size.
        const double shown = isFullSheetSlot(choice.slot) ? kFullSheetTrim : 0;
        w.setText("卷筒宽", formatNumber(choice.length + shown));
        w.setText("卷筒长", formatNumber(choice.width + shown));
        w.form.at("纸张尺寸").caption = cutLabelOfSlot(choice.slot);
        w.setText("编辑框3", std::to_string(choice.slot));
    }
    w.setText("总拼数", w.text("拼后总拼数"));
    clearWhenNoPaper(w);
    return choice.slot == 0 ? PaperVerdict::NoSheet : PaperVerdict::Fitted;
}

PaperVerdict fitRoll(MainWindow& w) {
    w.setText("卷筒宽", "");
    w.setText("卷筒长", "");
    const ReferenceData& data = w.referenceData();
    const std::vector<double>& widths = data.rollWidths;
    // By default the imposed length runs along the roll; a changed grain turns it across.
    const bool grainChanged = w.checked("改纸纹");
    const double across = w.number(grainChanged ? "拼后长" : "拼后宽");
    const double along = w.number(grainChanged ? "拼后宽" : "拼后长");
    const double largest = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
    if (greater(across + kRollEdgeAllowance, largest))
        reportMisfit(w, FittingMisfit::WiderThanEveryRoll);

    const RollChoice choice = chooseRoll(widths, across, along, data.minimumCutSetting);
    if (choice.sheetsAcross > 0) {
        w.setText("卷筒宽", formatNumber(choice.width));
        writeRollCounts(w, choice);
    }
    w.setText("大于拼后面积的印刷机面积", std::to_string(widths.size()));
    clearWhenNoPaper(w);
    if (choice.sheetsAcross == 0) return PaperVerdict::NoRoll;

    // The user overtyped this width in manual mode: the typed one is shown, and counted,
    // whenever this one is chosen. Nothing chosen shows nothing, whatever pair is stored.
    if (w.checked("手工") && w.text("卷筒宽") == data.replacedRollWidth)
        return rollOfTypedWidth(w, data.typedRollWidth);
    return PaperVerdict::Fitted;
}

PaperVerdict rollOfTypedWidth(MainWindow& w, const std::string& typed) {
    const ReferenceData& data = w.referenceData();
    for (const char* name : {"卷筒长", "总拼数"}) w.setText(name, "");
    w.setText("卷筒宽", typed);
    const bool grainChanged = w.checked("改纸纹");
    const RollChoice choice =
        rollOfWidth(toNumber(typed), w.number(grainChanged ? "拼后长" : "拼后宽"),
                    w.number(grainChanged ? "拼后宽" : "拼后长"), data.minimumCutSetting);
    if (choice.sheetsAcross == 0) {
        w.setText("纸张利用率", "");
        return PaperVerdict::TypedRollTooNarrow;
    }
    writeRollCounts(w, choice);
    return PaperVerdict::Fitted;
}

void assignCustomPaper(MainWindow& w) {
    const ReferenceData& data = w.referenceData();
    w.setText("卷筒宽", data.customPaperLength);
    w.setText("卷筒长", data.customPaperWidth);
    w.setText("总拼数", w.text("拼后总拼数"));
}

PaperVerdict fitPaper(MainWindow& w, bool byPaper) {
    if (byPaper) {
        assignCustomPaper(w);
        return PaperVerdict::Fitted;
    }
    if (w.text("拼后宽").empty() || w.text("拼后长").empty()) return PaperVerdict::Fitted;
    if (w.checked("不使用卷筒纸")) return fitSheetPaper(w);
    if (w.checked("手工") && w.rollWidthBeingTyped) {
        w.setText("卷筒宽", "");
        w.setText("卷筒长", "");
        return rollOfTypedWidth(w, *w.rollWidthBeingTyped);
    }
    return fitRoll(w);
}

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
    const bool rated = u.valid && !w.text("卷筒宽").empty() && !w.text("总拼数").empty();
    w.setText("纸张利用率", rated ? formatFloat(u.percent) : "");
}

void fitPress(MainWindow& w) {
    const PressFit fit = fitPressTo(w.referenceData().presses, toFloat(w.number("拼后长")),
                                    toFloat(w.number("拼后宽")));
    if (fit.smallestArea) {
        w.setText("大于拼后面积的印刷机面积", formatNumber(*fit.smallestArea));
        for (PressClass c : fit.suggested)
            w.setText("建议机器印刷编辑框", std::to_string(pressNumber(c)));
    }
    showPressFit(w, fit,
                 structureNote({w.style, w.checked("拼法1"), w.checked("拼法3"),
                                w.checked("两片接"), w.number("竖拼数")}));
}

void imposedSizeOf(MainWindow& w, BlockExtents block, int acrossCount, int downCount) {
    const SheetMargins margins{w.number("咬口"), w.number("修边"), w.checked("自翻版选择框")};
    const SheetSize size = imposedSizeFrom(block, margins, acrossCount, downCount);
    w.setText("拼后长", formatNumber(size.length));
    w.setText("拼后宽", formatNumber(size.width));
}

void chooseDrawScale(MainWindow& w, BlockExtents currentBlock) {
    imposedSizeOf(w, currentBlock, wholeCount(w.number("横拼数")), wholeCount(w.number("竖拼数")));
    w.draw.drawScale = drawScaleFor(w.number("拼后长"), w.number("拼后宽"));
}

void drawPressRanges(MainWindow& w, FrameOrientation orientation) {
    drawPressRanges(w.areaCanvas, w.draw.drawScale, w.referenceData().presses, orientation);
}

void drawRollTicks(MainWindow& w, TickAxis axis) {
    drawRollTicks(w.areaCanvas, w.draw.drawScale, w.referenceData().rollWidths, axis,
                  w.checked("不使用卷筒纸"));
    drawPaperOutline(w);
}

PaperOutline paperOutlineOf(MainWindow& w) {
    PaperOutline paper;
    paper.byPaper = w.checked("按纸张");
    paper.manualOrPress = w.checked("手工") || w.checked("按印刷机");
    paper.sheetPaper = w.checked("不使用卷筒纸");
    paper.grainChanged = w.checked("改纸纹");
    paper.paperWidth = w.number("卷筒宽");
    paper.paperLength = w.number("卷筒长");
    paper.sheetLength = w.number("拼后长");
    paper.sheetWidth = w.number("拼后宽");
    return paper;
}

void drawPaperOutline(MainWindow& w) {
    drawPaperOutline(w.areaCanvas, w.draw.drawScale, paperOutlineOf(w));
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
