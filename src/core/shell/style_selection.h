#pragma once
// Choosing a box style in the roll-up menu, and the menu's own opening and closing.

#include "core/box/box_style.h"

namespace tessavir {

class MainWindow;

void applyStyleSelection(MainWindow& w, BoxStyle style);

// Enables the fields the style uses and greys the captions of the others.
void applyFieldLayout(MainWindow& w, BoxStyle style);

// The header click and the style button: open a collapsed menu, close an open one.
void toggleStyleMenu(MainWindow& w);
// Closes the menu step by step with `pauseMs` between the heights, then stops the timer.
void collapseStyleMenu(MainWindow& w, int pauseMs);
// A tick of the auto-close timer: closes the open menu once the pointer has left it.
void styleMenuTimerTick(MainWindow& w);
// A key released on the menu or on its button while the menu is open: it is worked from the
// keyboard and does not close itself.
void styleMenuKeyUsed(MainWindow& w);

}  // namespace tessavir
