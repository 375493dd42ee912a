#pragma once
// The paper of the main window's current imposition, as the paper cost of the job needs it.

#include "core/tools/paper_cost.h"

namespace tessavir {

class MainWindow;

// The paper of the layout the window shows, with the paper size the user may have typed over it.
// Nothing (kind None) when the window shows no imposition with a paper: no copies per paper,
// no paper size, or a sheet paper whose cut is not known.
JobPaper jobPaperOf(MainWindow& w);

// The same for the plate of a two-piece joint that is not on screen (the "1" fields).
JobPaper otherPlatePaperOf(MainWindow& w);

}  // namespace tessavir
