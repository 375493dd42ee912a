#pragma once
// One layout run on the main window: the fields read into a request once, the sheet pipeline,
// the result written into the result fields once and drawn, then what the fits report.

#include "core/shell/sheet_canvas.h"

namespace tessavir {

class MainWindow;

// The re-imposition entry: the checked method, or method 1 (checked first) when none is.
void layOutCheckedMethod(MainWindow& w);
void layOutMethod1(MainWindow& w);
// The click handlers of 拼法2 to 拼法4.
void layOutMethod2(MainWindow& w);
void layOutMethod3(MainWindow& w);
void layOutMethod4(MainWindow& w);

}  // namespace tessavir
