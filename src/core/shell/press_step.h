#pragma once
// The press fit on the main window: the fit flags for other programs, the suggestion and the
// notes on 画板1, and the fitting messages.

namespace tessavir {

class MainWindow;

// Fitting errors are shown only in exact pricing mode, never during an automatic search and not
// again while the layout is shown anew for a roll width being typed.
bool fittingMessagesAllowed(MainWindow& w);

// Flags the press classes that can print 拼后长 × 拼后宽, suggests the smallest on 画板1 and adds
// the structure notes.
void fitPress(MainWindow& w);

}  // namespace tessavir
