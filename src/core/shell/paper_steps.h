#pragma once
// The paper steps of a layout run on the main window: the sheet or roll the imposed sheet is
// cut from, the custom paper of imposition by paper, and the paper drawn on 画板1.

#include "core/fitting/paper_drawing.h"

namespace tessavir {

class MainWindow;

void fitSheetPaper(MainWindow& w);
void fitRoll(MainWindow& w);
// Imposition by paper: the custom paper takes the sheet as it is; nothing is tested.
void assignCustomPaper(MainWindow& w);
// The paper step of a layout: the custom paper by paper, otherwise the sheet or roll that holds
// the imposed sheet, once its size is known.
void fitPaper(MainWindow& w, bool byPaper);

// The roll-width marks along one axis (x when the grain is changed), then the paper outline.
void drawRollTicks(MainWindow& w, TickAxis axis);
void drawPaperOutline(MainWindow& w);
// The mode, the paper and the imposed sheet as the fields hold them.
PaperOutline paperOutlineOf(MainWindow& w);

}  // namespace tessavir
