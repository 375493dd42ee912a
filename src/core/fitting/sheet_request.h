#pragma once
// What one layout of the main window is computed from: the window's inputs as one record.

#include <array>
#include <optional>
#include <string>

#include "core/fitting/sheet_figures.h"
#include "core/imposition/imposition_types.h"
#include "core/imposition/method1.h"

namespace tessavir {

// The radios 手工, 按印刷机 and 按纸张.
enum class ImpositionMode { None, Manual, ByPress, ByPaper };

struct SheetRequest {
    LayoutRequest layout;  // style, dimensions, counts, gaps and margins, two-piece and plate
    LayoutMethod method = LayoutMethod::One;
    ImpositionMode mode = ImpositionMode::ByPress;
    bool sheetPaper = false;    // 不使用卷筒纸: sheet paper instead of roll paper
    bool grainChanged = false;  // 改纸纹: the sheet's length across the roll
    bool workAndTurn = false;   // 自翻版选择框
    // Manual mode, while the user types a roll width: the width typed so far, on which the layout
    // is shown again.
    std::optional<std::string> typedRollWidth;
    // The result fields as the layout finds them, the caption of 纸张尺寸 among them. A layout
    // whose method lays nothing out leaves them, and fits the paper to the sheet they hold.
    SheetFigures before;
};

// The request of each method an automatic search ran (by method number, 1 to 4), as the search
// read it. All rows of one search come from one phase, so its two-piece and plate state is in
// them.
using SearchRequests = std::array<std::optional<SheetRequest>, 4>;

}  // namespace tessavir
