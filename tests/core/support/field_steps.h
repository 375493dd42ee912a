#pragma once
// The steps of a layout transcribed field by field, as the window's procedure runs them: each
// step reads its inputs from the main window's fields and writes its results into them, and the
// next step reads those texts back. The sheet pipeline computes the same on records; these steps
// are what it is held to (the automatic search's oracle is built from them), and the place where
// each step can be set up and checked on its own.
//
// They sit in the program's namespace, beside the window they work on.

#include <string>

#include "core/fitting/imposition_frame.h"
#include "core/fitting/paper_drawing.h"
#include "core/fitting/search_plan.h"
#include "core/fitting/sheet_result.h"
#include "core/fitting/utilization.h"
#include "core/shell/sheet_canvas.h"

namespace tessavir {

class MainWindow;

// The paper steps: 卷筒宽, 卷筒长, 总拼数, 纸张尺寸 and 编辑框3 from 拼后长, 拼后宽 and 拼后总拼数.
PaperVerdict fitSheetPaper(MainWindow& w);
PaperVerdict fitRoll(MainWindow& w);
// The roll width the user typed in place of the chosen one, in manual mode.
PaperVerdict rollOfTypedWidth(MainWindow& w, const std::string& typed);
// Imposition by paper: the custom paper takes the sheet as it is; nothing is tested.
void assignCustomPaper(MainWindow& w);
// The custom paper by paper, otherwise the sheet or roll that holds the imposed sheet, once its
// size is known; while the user types a roll width in manual mode, the roll is that width.
PaperVerdict fitPaper(MainWindow& w, bool byPaper);

// The piece the window's 两片接, 拼法1, 版1 and 版2 select, and its material area.
PlatePiece selectedPlatePiece(const MainWindow& w);
float materialArea(const MainWindow& w);
// 纸张利用率 from 总拼数, 卷筒宽/卷筒长 or the chosen sheet; empty when 卷筒宽 is empty.
void computeUtilization(MainWindow& w);

// The press fit of 拼后长 × 拼后宽: the working fields, then the flags, notes and message.
void fitPress(MainWindow& w);

// imposedSizeFrom with the window's margins, written to 拼后长/拼后宽.
void imposedSizeOf(MainWindow& w, BlockExtents block, int acrossCount, int downCount);
// Writes the imposed size of `currentBlock` (the block for 横拼数 × 竖拼数) and sets drawScale.
void chooseDrawScale(MainWindow& w, BlockExtents currentBlock);
void drawPressRanges(MainWindow& w, FrameOrientation orientation);

// The roll-width marks along one axis, then the paper outline, from the fields.
void drawRollTicks(MainWindow& w, TickAxis axis);
void drawPaperOutline(MainWindow& w);
PaperOutline paperOutlineOf(MainWindow& w);

// The search's evaluation: 拼后长 and 拼后宽 of `across` × `down` copies of the selected method,
// 拼后总拼数, the paper or roll (the custom paper by paper) and the utilization.
void imposedSizeOf(MainWindow& w, int across, int down);
void evaluateLayout(MainWindow& w, SearchMode mode, int across, int down);

}  // namespace tessavir
