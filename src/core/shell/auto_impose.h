#pragma once
// The button 自动拼版和手工试拼 on the main window: the automatic search by press or by paper,
// its ranked result list, and the manual trial.

namespace tessavir {

class MainWindow;

// The click of 自动拼版和手工试拼.
void autoImpose(MainWindow& w);

// Applies the row of the short list that the final list's entry `index` shows.
void applyChosenLayout(MainWindow& w, int index);

// Applies any row of the short list, as 方案对比 does: the final list selects its entry, or
// nothing for a row beyond it.
void applyShortListRow(MainWindow& w, int index);

// The clicks of 智能拼法, 省纸拼法 and 最低成本: the label names the strategy, the old list goes.
void strategyClicked(MainWindow& w);

// 标签27 as it names the strategy checked: "智能省纸拼法", "最优省纸拼法" or "最低成本拼法".
inline constexpr const char* kLowestCostLabel = "最低成本拼法";
const char* strategyLabelText(const MainWindow& w);

// How many rows of the candidate table and of the short list the hidden lists of the main window
// show; the whole of both is kept in memory.
inline constexpr int kMirroredSearchRows = 1000;
// How many rows the short list of the lowest cost holds, each priced.
inline constexpr int kLowestCostRows = 100;

}  // namespace tessavir
