/*
 * Keeps the main window's comparison table in step with its stored rows. A refresh prices the
 * candidates anew and sorts them again, a column click only reorders the stored rows, and both end
 * by rewriting the table control. The rows and the sort state live in the main window, so each
 * caller works on the same ones.
 */
#include "core/shell/comparison_table.h"

#include "core/shell/candidate_comparison.h"
#include "core/shell/main_window.h"
#include "core/shell/main_window_control_names.h"

namespace tessavir {

void refreshComparison(MainWindow& w) {
    MainWindow::Comparison& c = w.comparison;
    c.rows = comparisonRows(w);
    if (c.sortedBy) sortComparison(c.rows, *c.sortedBy, c.descending);
    showComparison(w);
}

void showComparison(MainWindow& w) {
    Control& table = w.form.at(main_ctl::方案对比);
    table.rows.clear();
    table.selected = -1;
    for (const ComparisonRow& r : w.comparison.rows) {
        // The size before the append is the index this row is about to get. If the applied layout
        // isn't among the rows, the selection stays at -1.
        if (r.shortListIndex == w.search.applied)
            table.selected = static_cast<int>(table.rows.size());
        table.rows.emplace_back(r.cells.begin(), r.cells.end());
    }
    w.form.touch();
}

void sortComparisonBy(MainWindow& w, std::size_t column) {
    if (column >= kComparisonColumnCount) return;
    MainWindow::Comparison& c = w.comparison;
    // Must run before sortedBy is overwritten, as it compares with the previous column. Clicks on
    // one column give ascending, descending, ascending; another column starts ascending again.
    c.descending = c.sortedBy == column && !c.descending;
    c.sortedBy = column;
    sortComparison(c.rows, column, c.descending);
    showComparison(w);
}

void chooseComparisonRow(MainWindow& w, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= w.comparison.rows.size()) return;
    // A copy: applying the layout may refresh the rows it came from.
    const ComparisonRow row = w.comparison.rows[static_cast<std::size_t>(index)];
    applyComparisonRow(w, row);
    // Redrawn so that the mark follows the layout now applied.
    showComparison(w);
}

void addComparisonReactions(MainWindow& w) {
    w.on(main_ctl::方案对比) = {
        .chooseItem = [&w](int index) { chooseComparisonRow(w, index); },
        .clickColumn =
            [&w](int column) {
                if (column >= 0) sortComparisonBy(w, static_cast<std::size_t>(column));
            },
    };
}

}  // namespace tessavir
