#pragma once
// One layout run on the main window, in its fixed order: drawing scale, the method's worker,
// the imposed sheet on the canvas, then paper, utilization and press.

#include "core/imposition/copy_layout.h"
#include "core/imposition/imposition_types.h"
#include "core/imposition/method1.h"
#include "core/imposition/method_worker.h"

namespace tessavir {

class MainWindow;

// Copies recorded on the sheet canvas stop here: beyond it a layout is larger than any view
// could show, and the display list must stay bounded whatever the counts.
inline constexpr std::size_t kMaxSheetOps = 400000;

ImpositionParams readImpositionParams(MainWindow& w);
// How far the sheet's lower-left corner lies from the frame's, in mm along both axes: a sheet cut
// from a roll keeps clear of the roll's edge, one on sheet or custom paper does not.
double sheetEdgeShift(MainWindow& w);
LayoutRequest readLayoutRequest(MainWindow& w);

// The re-imposition entry: the checked method, or method 1 (checked first) when none is.
void layOutCheckedMethod(MainWindow& w);
void layOutMethod1(MainWindow& w);
// The click handlers of 拼法2 to 拼法4.
void layOutMethod2(MainWindow& w);
void layOutMethod3(MainWindow& w);
void layOutMethod4(MainWindow& w);

// placeBlock on the window (拼后长/拼后宽, the frame, the sheet canvas sized and filled) and the
// block's copies drawn on the sheet canvas.
void drawBlock(MainWindow& w, const BlockLayout& block, const LayoutRequest& request);

}  // namespace tessavir
