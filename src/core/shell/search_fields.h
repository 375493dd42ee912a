#pragma once
// The automatic search's view of the main window: the state an evaluation reads, and the
// evaluation itself done field by field, as the window's steps would do it one after another.

#include "core/fitting/layout_evaluation.h"

namespace tessavir {

class MainWindow;

// The window's state for the search in `mode`, with the selected method radio.
SearchState readSearchState(const MainWindow& w, SearchMode mode);

// Writes 拼后长 and 拼后宽 of `across` × `down` copies of the selected method, without drawing.
void imposedSizeOf(MainWindow& w, int across, int down);
// imposedSizeOf, 拼后总拼数, the paper or roll fit (the custom paper by paper) and the
// utilization, in the window's fields.
void evaluateLayout(MainWindow& w, SearchMode mode, int across, int down);

}  // namespace tessavir
