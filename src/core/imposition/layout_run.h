#pragma once
// One layout run on the main window, in its fixed order: drawing scale, the method's worker,
// the imposed sheet on the canvas, then paper, utilization and press.

#include "core/imposition/copy_layout.h"
#include "core/imposition/imposition_types.h"
#include "core/imposition/method1.h"

namespace tessavir {

class MainWindow;

// Copies recorded on the sheet canvas stop here: beyond it a layout is larger than any view
// could show, and the display list must stay bounded whatever the counts.
inline constexpr std::size_t kMaxSheetOps = 400000;

ImpositionParams readImpositionParams(MainWindow& w);
LayoutRequest readLayoutRequest(MainWindow& w);

// The worker of `method` for the request; not laid out when the style does not offer it.
BlockLayout layoutFor(LayoutMethod method, const LayoutRequest& request);

// The re-imposition entry: the checked method, or method 1 (checked first) when none is.
void layOutCheckedMethod(MainWindow& w);
void layOutMethod1(MainWindow& w);
// The click handlers of 拼法2 to 拼法4.
void layOutMethod2(MainWindow& w);
void layOutMethod3(MainWindow& w);
void layOutMethod4(MainWindow& w);

// Method 1 with the two-piece joint: fits the plate that is not on screen to paper.
void imposeOtherPlate(MainWindow& w);

}  // namespace tessavir
