#pragma once
// The imposed sheet drawn again in millimetres for its proof: every copy with its cut and crease
// rules, the sheet, the paper it is cut from and the press ranges the canvas shows. The canvas
// has the same picture in pixels, but only the copies its area can show and with every point
// truncated to a whole pixel; paper wants the geometry itself.
//
// Coordinates start at the corner of the imposition frame (the lower-left corner of the paper),
// x to the right and y downward as in the dieline drawings: what lies above the corner has a
// negative y.

#include <cstddef>
#include <string>
#include <vector>

#include "core/box/box_style.h"
#include "core/box/canvas.h"
#include "core/export/die_drawing.h"
#include "core/export/drawing_bounds.h"
#include "core/fitting/imposition_frame.h"
#include "core/fitting/paper_drawing.h"
#include "core/imposition/copy_layout.h"
#include "core/store/press_ranges.h"

namespace tessavir {

// A proof draws at most this many copies; a sheet of more is a count no press prints, and its
// file must stay of a size a printer takes.
inline constexpr std::size_t kMaxProofCopies = 5000;

// One copy: which of the drawing's shapes it is and where that shape's (0, 0) lies.
struct SheetCopy {
    std::size_t shape = 0;
    DiePoint at;
};

// The outer corners of a press's smallest and largest sheet, as lines from the axes.
struct SheetPressRange {
    std::string label;  // as the canvas writes it
    Rgb colour = kBlack;
    std::vector<DieLine> corners;
};

struct SheetDrawing {
    DrawingBounds sheet;
    bool hasPaper = false;
    DrawingBounds paper;
    std::vector<DieLine> paperCuts;  // where a roll piece is cut between the sheets
    std::vector<DieDrawing> shapes;  // each kind of copy (piece and turn) once
    std::vector<SheetCopy> copies;
    bool everyCopy = true;  // false when the sheet holds more than kMaxProofCopies
    std::vector<SheetPressRange> ranges;
};

// What the sheet is drawn from: the layout as the canvas drew it, and the figures around it.
struct SheetDrawingInput {
    BoxStyle style = BoxStyle::TuckTopLockBottom;
    BoxDimensions dims;
    BlockLayout block;
    double blockLeft = 0, blockTop = 0;      // the block's corner on the sheet
    double sheetLength = 0, sheetWidth = 0;  // 拼后长 along x, 拼后宽 along y
    double edgeShift = 0;                    // the sheet's corner from the frame's (a roll's edge)
    PaperOutline paper;
    PrintRanges ranges;
    FrameOrientation orientation = FrameOrientation::LengthAlongX;
};

SheetDrawing sheetDrawing(const SheetDrawingInput& in);

// Everything drawn: paper, sheet, copies and ranges.
DrawingBounds sheetDrawingBounds(const SheetDrawing& d);

}  // namespace tessavir
