#include "core/shell/paper_steps.h"

#include <algorithm>
#include <string>

#include "core/common/numbers.h"
#include "core/fitting/paper_fit.h"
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
        if (fittingMessagesAllowed(w)) {
            w.platform().showMessage("错误", "拼版尺寸超过最大纸张尺寸，请重新选择合适的拼版方式！",
                                     MessageIcon::Error);
        }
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
    if (greater(across + kRollEdgeAllowance, largest) && fittingMessagesAllowed(w)) {
        w.platform().showMessage("错误", "拼版尺寸超过卷筒纸最大宽度，请重新选择合适的拼版方式！",
                                 MessageIcon::Error);
    }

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

}  // namespace tessavir
