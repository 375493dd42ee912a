#pragma once
// The paper steps of a layout run on the main window: the sheet or roll the imposed sheet is
// cut from, the custom paper of imposition by paper, and the paper drawn on 画板1.

#include <string>

#include "core/fitting/paper_drawing.h"

namespace tessavir {

class MainWindow;

// What a paper step found for the imposed sheet.
enum class PaperVerdict {
    Fitted,              // a paper, a roll or the custom paper holds it (or nothing was tried)
    NoSheet,             // no stored cut holds it
    NoRoll,              // no roll width holds one sheet
    TypedRollTooNarrow,  // the roll width the user typed holds not one sheet
};

PaperVerdict fitSheetPaper(MainWindow& w);
PaperVerdict fitRoll(MainWindow& w);
// The roll width the user typed in place of the chosen one, in manual mode: 卷筒宽 shows it, and
// 总拼数 and 卷筒长 are counted for it.
PaperVerdict rollOfTypedWidth(MainWindow& w, const std::string& typed);
// Imposition by paper: the custom paper takes the sheet as it is; nothing is tested.
void assignCustomPaper(MainWindow& w);
// The paper step of a layout: the custom paper by paper, otherwise the sheet or roll that holds
// the imposed sheet, once its size is known. While the user types a roll width in manual mode,
// the roll is that width.
PaperVerdict fitPaper(MainWindow& w, bool byPaper);

// The roll-width marks along one axis (x when the grain is changed), then the paper outline.
void drawRollTicks(MainWindow& w, TickAxis axis);
void drawPaperOutline(MainWindow& w);
// The mode, the paper and the imposed sheet as the fields hold them.
PaperOutline paperOutlineOf(MainWindow& w);

}  // namespace tessavir
