#pragma once
// Net material area of one flat copy and the paper utilization of the current imposition.

#include <string>

#include "core/box/box_style.h"

namespace tessavir {

class MainWindow;

// Which piece of a two-piece box is being printed; Whole unless the joint is on with method 1.
enum class PlatePiece { Whole, Plate1, Plate2, NoPlate };

// mm², computed in double and held as a 32-bit float.
float materialAreaOf(BoxStyle style, const BoxDimensions& d, double unfoldedLength,
                     double unfoldedWidth, PlatePiece piece);
float materialArea(MainWindow& w);

// The full-sheet settings key and the number of pieces the sheet is cut into, for a 纸张尺寸
// caption such as "正四开"; nullopt-like {0, 0} for any other caption.
struct SheetOfCaption {
    int fullSheetSlot = 0;
    int divisor = 0;
};
SheetOfCaption sheetOfCaption(const std::string& caption);

// Writes 纸张利用率 (per cent, one decimal) from 总拼数, 卷筒宽/卷筒长 or the chosen sheet.
void computeUtilization(MainWindow& w);

}  // namespace tessavir
