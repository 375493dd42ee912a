#pragma once
// What the fits of a layout report on the main window: the messages of the paper, roll and press
// fits, and the press fit on 画板1 with the flags for other programs.

#include <string>

#include "core/fitting/press_fit.h"
#include "core/fitting/sheet_result.h"

namespace tessavir {

class MainWindow;

// Fitting errors are shown only in exact pricing mode, never during an automatic search and not
// again while the layout is shown anew for a roll width being typed.
bool fittingMessagesAllowed(MainWindow& w);

// The message of a misfit, when messages are allowed.
void reportMisfit(MainWindow& w, FittingMisfit misfit);

// Flags the press classes that can print the sheet, says on 画板1 which one is suggested (or that
// none fits, with the message where allowed) and adds the structure note.
void showPressFit(MainWindow& w, const PressFit& fit, const std::string& structureNote);

}  // namespace tessavir
