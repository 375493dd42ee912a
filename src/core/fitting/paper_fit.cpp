#include "core/fitting/paper_fit.h"

#include <algorithm>

#include "core/common/numbers.h"
#include "core/fitting/imposition_frame.h"
#include "core/fitting/press_fit.h"
#include "core/refdata/cut_table.h"
#include "core/shell/main_window.h"

namespace tessavir {
namespace {

// Beyond this band around the 720-pixel area nothing drawn can be seen; marks and cut lines
// there are not recorded, so absurd widths cannot flood the display list.
constexpr double kVisibleLow = -720;
constexpr double kVisibleHigh = 1440;
constexpr int kMaxCutLines = 10000;
constexpr int kMaxRollMarks = 10000;

bool visible(double pixel) {
    return pixel >= kVisibleLow && pixel <= kVisibleHigh;
}

std::string rollWidthsText(MainWindow& w) {
    return w.readSettingText(kRollWidthSection, kRollWidthKey);
}

bool manualMode(MainWindow& w) {
    return w.form.at("手工").checked;
}
bool byPaperMode(MainWindow& w) {
    return w.form.at("按纸张").checked;
}
bool byPressMode(MainWindow& w) {
    return w.form.at("按印刷机").checked;
}

}  // namespace

std::vector<double> splitRollWidths(const std::string& text) {
    std::vector<double> widths;
    if (text.empty()) return widths;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        const size_t end = comma == std::string::npos ? text.size() : comma;
        widths.push_back(wholeNumber(text.substr(start, end - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return widths;
}

SheetChoice chooseCutSize(const CutTable& table, double longSide, double shortSide) {
    SheetChoice best;
    for (int slot = 1; slot <= kCutSlotCount; ++slot) {
        const double length = wholeNumber(table.at(slot).length);
        const double width = wholeNumber(table.at(slot).width);
        if (!greaterOrEqual(length, longSide) || !greaterOrEqual(width, shortSide)) continue;
        const double area = length * width;
        // Ascending slots, so among equal areas the highest slot is kept.
        if (best.slot == 0 || area <= best.area) best = {slot, length, width, area};
    }
    return best;
}

RollChoice chooseRoll(const std::vector<double>& widths, double across, double along,
                      double minimumCutSetting) {
    RollChoice choice;
    std::vector<double> ascending;
    for (double width : widths) {
        if (width > 0) ascending.push_back(width);  // a width of 0 or less holds nothing
    }
    std::sort(ascending.begin(), ascending.end());
    ascending.erase(std::unique(ascending.begin(), ascending.end()), ascending.end());
    const double largest = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());

    float best = 0;
    for (int k = 1; k <= kMaxSheetsAcrossRoll; ++k) {
        const double needed = k * across + kRollEdgeAllowance;
        if (greater(needed, largest)) break;
        // The narrowest width that holds k sheets fills best; wider ones never beat it.
        const auto narrowest = std::partition_point(ascending.begin(), ascending.end(),
                                                    [&](double w) { return greater(needed, w); });
        if (narrowest == ascending.end()) continue;
        const float ratio = toFloat(k * across / *narrowest);
        if (greater(ratio, best)) {
            choice.width = *narrowest;
            choice.sheetsAcross = k;
            best = ratio;
        }
    }
    if (choice.sheetsAcross == 0) return choice;

    const double piece = along + kRollEdgeAllowance;
    if (nearlyEqual(minimumCutSetting, 0)) {
        if (greaterOrEqual(piece, kRollMinimumCut)) {
            choice.pieceLength = piece;
        } else {
            choice.rowsAlong = truncDiv(kRollMinimumCut, along) + 1;
            choice.pieceLength = along * choice.rowsAlong + kRollEdgeAllowance;
        }
    } else if (nearlyEqual(minimumCutSetting, 1)) {
        choice.pieceLength = piece;
    } else {
        choice.hasLength = false;
    }
    return choice;
}

void fitSheetPaper(MainWindow& w) {
    w.setText("编辑框3", "");
    w.setText("卷筒宽", "");
    w.setText("卷筒长", "");
    const float length = toFloat(w.number("拼后长"));
    const float width = toFloat(w.number("拼后宽"));
    const SheetChoice choice =
        chooseCutSize(readCutTable(w), std::max(length, width), std::min(length, width));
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
    w.setText("总拼数", w.form.at("拼后总拼数").text);
    if (w.form.at("卷筒宽").text.empty()) {
        for (const char* name : {"卷筒长", "总拼数", "纸张利用率"}) w.setText(name, "");
    }
}

void fitRoll(MainWindow& w) {
    w.setText("卷筒宽", "");
    w.setText("卷筒长", "");
    const std::vector<double> widths = splitRollWidths(rollWidthsText(w));
    // By default the imposed length runs along the roll; a changed grain turns it across.
    const bool grainChanged = w.form.at("改纸纹").checked;
    const double across = w.number(grainChanged ? "拼后长" : "拼后宽");
    const double along = w.number(grainChanged ? "拼后宽" : "拼后长");
    const double largest = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
    if (greater(across + kRollEdgeAllowance, largest) && fittingMessagesAllowed(w)) {
        w.platform().showMessage("错误", "拼版尺寸超过卷筒纸最大宽度，请重新选择合适的拼版方式！",
                                 MessageIcon::Error);
    }

    const RollChoice choice =
        chooseRoll(widths, across, along, toNumber(w.readSettingText("卷筒纸", "卷筒纸最短长度")));
    if (choice.sheetsAcross > 0) {
        w.setText("卷筒宽", formatNumber(choice.width));
        const double copies = choice.sheetsAcross * w.number("拼后总拼数");
        w.setText("总拼数", formatNumber(copies));
        if (choice.hasLength) {
            w.setText("卷筒长", formatNumber(choice.pieceLength));
            w.setText("总拼数", formatNumber(w.number("总拼数") * choice.rowsAlong));
        }
    }
    w.setText("大于拼后面积的印刷机面积", std::to_string(widths.size()));
    if (w.form.at("卷筒宽").text.empty()) {
        for (const char* name : {"卷筒长", "总拼数", "纸张利用率"}) w.setText(name, "");
    }

    // The user overtyped this width in manual mode: show the typed one whenever it is chosen.
    // Nothing chosen shows nothing, whatever pair is stored.
    if (manualMode(w) && !w.form.at("卷筒宽").text.empty() &&
        w.form.at("卷筒宽").text == w.readSettingText(kRollWidthSection, kReplacedRollWidthKey)) {
        w.setText("卷筒宽", w.readSettingText(kRollWidthSection, kTypedRollWidthKey));
    }
}

void assignCustomPaper(MainWindow& w) {
    w.setText("卷筒宽", w.readSettingText("按纸张自动拼版", "长"));
    w.setText("卷筒长", w.readSettingText("按纸张自动拼版", "宽"));
    w.setText("总拼数", w.form.at("拼后总拼数").text);
}

void drawRollTicks(MainWindow& w, TickAxis axis) {
    Canvas& canvas = w.areaCanvas;
    canvas.setPen(kOrange);
    if (!w.form.at("不使用卷筒纸").checked) {
        const double s = w.draw.drawScale;
        // Past the bound a mark is placed at half its width, labelled "/2"; the smallest scale
        // shows every width whole.
        const bool knownScale = nearlyEqual(s, 0.3) || nearlyEqual(s, 0.4) || nearlyEqual(s, 0.6);
        const double halfBound = nearlyEqual(s, 0.4) ? 1500 : 1000;
        // A width listed twice is marked twice, as listed; only an absurdly long list is cut.
        int marks = 0;
        for (double width : splitRollWidths(rollWidthsText(w))) {
            if (!knownScale || marks >= kMaxRollMarks) break;
            const bool half = !nearlyEqual(s, 0.3) && greater(width, halfBound);
            const double p = half ? width / 2 : width;
            const std::string label = formatNumber(width) + (half ? "/2" : "");
            if (!visible(p * s)) continue;
            ++marks;
            canvas.setFont(8, axis == TickAxis::X ? -900 : 0);
            canvas.setTextColor(kOrange);
            if (axis == TickAxis::X) {
                canvas.drawLine(kFrameLeft + p * s, kFrameBottom, kFrameLeft + p * s, 675);
                canvas.writeText(67 + p * s, 678, label);
            } else {
                canvas.drawLine(kFrameLeft, kFrameBottom - p * s, 40, kFrameBottom - p * s);
                canvas.writeText(half ? 4 : 15, 650 - p * s, label);
            }
        }
    }
    drawPaperOutline(w);
}

void drawPaperOutline(MainWindow& w) {
    Canvas& canvas = w.areaCanvas;
    const double s = w.draw.drawScale;
    const bool otherMode = manualMode(w) || byPressMode(w);
    const bool sheetPaper = w.form.at("不使用卷筒纸").checked;
    const double paperWidth = w.number("卷筒宽");
    const double paperLength = w.number("卷筒长");
    const double sheetLength = w.number("拼后长");
    const double sheetWidth = w.number("拼后宽");

    if (byPaperMode(w) || (otherMode && sheetPaper)) {
        // The paper's length lies along the sheet's long side.
        const bool landscape = greater(sheetLength, sheetWidth);
        const double a = landscape ? paperWidth : paperLength;
        const double b = landscape ? paperLength : paperWidth;
        canvas.drawRect(kFrameLeft, kFrameBottom - b * s, kFrameLeft + a * s, kFrameBottom);
        return;
    }
    if (!otherMode) return;

    // Roll paper: the piece, and the lines it is cut along between the sheets. With the grain
    // changed the roll width runs along x, otherwise along y.
    const bool grainChanged = w.form.at("改纸纹").checked;
    const double alongX = grainChanged ? paperWidth : paperLength;
    const double alongY = grainChanged ? paperLength : paperWidth;
    canvas.drawRect(kFrameLeft, kFrameBottom - alongY * s, kFrameLeft + alongX * s, kFrameBottom);
    if (nearlyEqual(sheetLength, 0) || nearlyEqual(sheetWidth, 0)) return;

    const double columns = truncDiv(alongX, sheetLength) - 1;
    for (int i = 1; i <= columns && i <= kMaxCutLines; ++i) {
        const double x = kFrameLeft + ((alongX - kRollEdgeAllowance) / (columns + 1) * i + 2.5) * s;
        if (x > kVisibleHigh) break;
        canvas.drawLine(x, kFrameBottom - alongY * s, x, kFrameBottom);
    }
    const double rows = truncDiv(alongY, sheetWidth) - 1;
    for (int j = 1; j <= rows && j <= kMaxCutLines; ++j) {
        const double y = kFrameBottom - ((alongY - kRollEdgeAllowance) / (rows + 1) * j + 2.5) * s;
        if (y < kVisibleLow) break;
        canvas.drawLine(kFrameLeft, y, kFrameLeft + alongX * s, y);
    }
}

}  // namespace tessavir
