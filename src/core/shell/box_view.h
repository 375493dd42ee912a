#pragma once
// The single-copy view: the dieline of the current box with its dimension marks.

namespace tessavir {

class MainWindow;

// Canvas back to 520 × 520 at (100, 100), white, scale 0.6, with only the grain marker.
void resetBoxCanvas(MainWindow& w);

// Recomputes the unfolded size (computed styles), fits it to the view and draws it.
void updateBoxView(MainWindow& w);

}  // namespace tessavir
