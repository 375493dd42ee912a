#pragma once
// The button 自动拼版和手工试拼 on the main window: the automatic search by press or by paper,
// its ranked result list, and the manual trial.

namespace tessavir {

class MainWindow;

// The click of 自动拼版和手工试拼.
void autoImpose(MainWindow& w);

// Applies the row of the short list that the final list's entry `index` shows.
void applyChosenLayout(MainWindow& w, int index);

// The clicks of 智能拼法 and 省纸拼法: the label names the strategy, the old list goes.
void strategyClicked(MainWindow& w);

// How many rows of the candidate table and of the short list the hidden lists of the main window
// show; the whole of both is kept in memory.
inline constexpr int kMirroredSearchRows = 1000;

}  // namespace tessavir
