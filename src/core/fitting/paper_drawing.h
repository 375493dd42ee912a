#pragma once
// The paper on the imposition canvas 画板1: the roll-width marks along one edge of the frame and
// the outline of the paper the sheet is cut from.

#include <vector>

#include "core/box/canvas.h"

namespace tessavir {

enum class TickAxis { X, Y };

// The roll widths marked along one axis (x when the grain is changed); nothing on sheet paper.
void drawRollTicks(Canvas& canvas, float scale, const std::vector<double>& widths, TickAxis axis,
                   bool sheetPaper);

// What the paper outline is drawn from: the mode, the paper and the imposed sheet.
struct PaperOutline {
    bool byPaper = false;        // mode 按纸张
    bool manualOrPress = false;  // mode 手工 or 按印刷机
    bool sheetPaper = false;     // 不使用卷筒纸
    bool grainChanged = false;   // 改纸纹
    double paperWidth = 0;       // 卷筒宽
    double paperLength = 0;      // 卷筒长
    double sheetLength = 0;      // 拼后长
    double sheetWidth = 0;       // 拼后宽
};
// The paper in millimetres from the frame's corner, x to the right and y upward: the extent it
// covers and, on a roll piece, where it is cut between the sheets (at most 10000 lines each way).
struct PaperShape {
    bool drawn = false;  // false when no mode is selected
    double alongX = 0, alongY = 0;
    std::vector<double> cutsX;  // x of each vertical cut line, ascending
    std::vector<double> cutsY;  // y of each horizontal cut line, ascending
};
PaperShape paperShapeOf(const PaperOutline& paper);

// The paper (sheet, custom paper or roll piece) and, on a roll piece, the lines it is cut along
// between the sheets.
void drawPaperOutline(Canvas& canvas, float scale, const PaperOutline& paper);

}  // namespace tessavir
