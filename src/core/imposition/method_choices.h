#pragma once
// Which layout methods a style offers, and the method panel that shows them.

#include "core/box/box_style.h"

namespace tessavir {

class MainWindow;

// The methods offered are always 1 to n; this is n (1 to 4).
int offeredMethodCount(BoxStyle style, bool twoPiece);

// Shows the radios of the offered methods and, with the two-piece joint on and 拼法1 checked,
// the plate group; sizes the group and the panel to match.
void showMethodChoices(MainWindow& w, BoxStyle style, bool twoPiece, bool method1Checked);

}  // namespace tessavir
