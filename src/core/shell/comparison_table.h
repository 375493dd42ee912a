#pragma once
// The main window's 方案对比 table: filled from the last search whenever the candidates or their
// prices may have changed, sorted by the column the clerk clicked, and marking the row on screen.
// The 方案对比 window shows and works this same table.

#include <cstddef>

namespace tessavir {

class MainWindow;

// Lays out and prices the last search's candidates again (after a search, or once the job's
// 印数, the quotation inputs or the price table may have changed), keeping the sort.
void refreshComparison(MainWindow& w);

// Writes the rows into the table and marks the one whose layout is on screen.
void showComparison(MainWindow& w);

// Sorts by `column`; a second click on the same column turns the order round.
void sortComparisonBy(MainWindow& w, std::size_t column);

// Applies the row as choosing its entry of the result list does.
void chooseComparisonRow(MainWindow& w, int index);

void addComparisonReactions(MainWindow& w);

}  // namespace tessavir
