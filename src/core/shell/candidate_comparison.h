#pragma once
// 方案对比: the candidates of the last automatic search side by side, each laid out and priced
// as applying it would show it, for the job's 印数 and the quotation page's inputs.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace tessavir {

class MainWindow;

inline constexpr std::size_t kComparisonColumnCount = 11;
inline constexpr std::array<const char*, kComparisonColumnCount> kComparisonColumns = {
    "拼法",       "横 × 竖", "拼后尺寸", "纸张",     "每张拼数", "利用率",
    "建议印刷机", "印张数",  "纸张成本", "报价金额", "单价"};
inline constexpr std::size_t kComparisonMaxRows = 20;

struct ComparisonRow {
    int shortListIndex = 0;  // the row of the search's short list it applies
    std::array<std::string, kComparisonColumnCount> cells;
};

// The final list's entries first, then the rest of the short list in its order, up to 20 rows;
// a row giving the same sheet (size, copies and paper) as an earlier one is left out. Empty
// without a search.
std::vector<ComparisonRow> comparisonRows(MainWindow& w);

// Sorts by one column, stably: numbers by their value (an empty cell last), words by their
// text; `descending` reverses the order of the values.
void sortComparison(std::vector<ComparisonRow>& rows, std::size_t column, bool descending);

// The table as a spreadsheet takes it: the captions, then one line a row, cells tab-separated.
std::string comparisonText(const std::vector<ComparisonRow>& rows);

// Applies a row as choosing the result list's entry of the same short-list row does; an entry
// beyond the result list leaves the list without a selection.
void applyComparisonRow(MainWindow& w, const ComparisonRow& row);

}  // namespace tessavir
