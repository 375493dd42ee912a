#pragma once
// Net material area of one flat copy and the paper utilization of the current imposition.

#include <string>

#include "core/box/box_style.h"
#include "core/store/cut_table.h"

namespace tessavir {

// Which piece of a two-piece box is printed: the plate rows apply only with the joint on and
// layout method 1, where each piece goes on its own plate.
enum class PlatePiece { Whole, Plate1, Plate2, NoPlate };

// mm², computed in double and held as a 32-bit float; any style index outside 0..12 gives 0.
float materialAreaOf(BoxStyle style, const BoxDimensions& d, PlatePiece piece);
// The piece that 两片接, 拼法1, 版1 and 版2 select.
PlatePiece platePieceOf(bool twoPiece, bool methodOne, bool plateOne, bool plateTwo);

// The full sheet behind a 纸张尺寸 caption such as "正四开": its cut-table key and how many pieces
// it is cut into. {0, 0} for any other caption ("正大度", "卷筒纸", "自定义").
struct SheetOfCaption {
    int fullSheetSlot = 0;
    int divisor = 0;
};
SheetOfCaption sheetOfCaption(const std::string& caption);

// The sheet paper behind a caption as a utilization rates it: the full sheet's length and width,
// each the stored size plus the trim as a whole number, and how many cuts it gives. All 0 for a
// caption that names no cut.
struct SheetRating {
    double length = 0;
    double width = 0;
    double divisor = 0;
};
SheetRating sheetRatingOf(const std::string& caption, const CutTable& cuts);

// Per cent of area × copies over paperLength × paperWidth / divisor, rounded to one decimal and
// held as a 32-bit float; not valid when there is no paper to divide by (the result is not finite)
// and when it lies outside 0 to 100 %.
struct Utilization {
    bool valid = false;
    float percent = 0;
};
Utilization utilizationOf(float area, double copies, double paperLength, double paperWidth,
                          double divisor);

// The paper a utilization is rated on: roll paper (or the custom paper) by 卷筒长 × 卷筒宽, sheet
// paper by the full sheet behind the paper caption, divided into its cuts.
struct RatedPaper {
    bool sheetPaper = false;  // 不使用卷筒纸
    std::string caption;      // 纸张尺寸 (sheet paper only)
    double rollLength = 0;    // 卷筒长
    double rollWidth = 0;     // 卷筒宽
};
Utilization utilizationOnPaper(float area, double copies, const RatedPaper& paper,
                               const CutTable& cuts);
// The same with the full sheet of sheet paper already looked up.
Utilization utilizationOnPaper(float area, double copies, bool sheetPaper, double rollLength,
                               double rollWidth, const SheetRating& sheet);

}  // namespace tessavir
