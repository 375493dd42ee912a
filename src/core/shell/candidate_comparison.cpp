/*
 * Builds, sorts and exports the table that sets the search's candidates side by side. Each
 * short-list row is priced by one shared pricer and turned into text cells, and rows that repeat
 * an earlier sheet are dropped. Sorting and export work on those cells alone, while each row keeps
 * its short-list index so that it can still be applied after any reordering.
 */
#include "core/shell/candidate_comparison.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <tuple>

#include "core/common/numbers.h"
#include "core/quote/quotation_texts.h"
#include "core/shell/auto_impose.h"
#include "core/shell/candidate_quotes.h"
#include "core/shell/main_window.h"
#include "core/shell/main_window_control_names.h"
#include "core/shell/window_quote.h"

namespace tessavir {
namespace {

std::string crossed(const std::string& a, const std::string& b) {
    return a + " × " + b;
}

// The paper's kind (the cut's name, 卷筒纸 or 自定义) and its size.
std::string paperText(const SheetFigures& f) {
    if (!f.paperWidth.shown()) return "";
    std::string size = f.paperWidth.fieldText();
    if (f.paperLength.shown()) size = crossed(size, f.paperLength.fieldText());
    return f.paperCaption + " " + size;
}

// The cells stand in the order of kComparisonColumns, and the duplicate test in comparisonRows
// picks its cells by position, so a change of order has to be made in all three places.
ComparisonRow rowOf(int index, const RankedRow& ranked, const PricedCandidate& priced) {
    const SheetFigures& f = priced.result.figures;
    const QuotationTexts q = quotationTextsOf(priced.quotation);
    ComparisonRow row;
    row.shortListIndex = index;
    row.cells = {"拼法" + std::to_string(static_cast<int>(ranked.method)),
                 crossed(std::to_string(ranked.across), std::to_string(ranked.down)),
                 f.imposedLength.shown()
                     ? crossed(f.imposedLength.fieldText(), f.imposedWidth.fieldText())
                     : "",
                 paperText(f),
                 f.copiesPerSheet.shown() ? f.copiesPerSheet.fieldText() : "",
                 formatFloat(ranked.utilization) + "%",
                 priced.job.quote.pressName.empty() ? "无" : priced.job.quote.pressName,
                 q.sheets,
                 q.paper,
                 q.amount,
                 q.unitPrice};
    return row;
}

// The number a cell reads as; none for an empty cell or words.
std::optional<double> numberOf(const std::string& cell) {
    // A closing percent sign is dropped first, so "83.5%" reads as 83.5. Only digits and dots pass
    // after that: a sign, a space or a letter makes the cell count as words.
    std::string digits = cell;
    if (!digits.empty() && digits.back() == '%') digits.pop_back();
    if (digits.empty()) return std::nullopt;
    for (const char c : digits)
        if ((c < '0' || c > '9') && c != '.') return std::nullopt;
    return toNumber(digits);
}

}  // namespace

std::vector<ComparisonRow> comparisonRows(MainWindow& w) {
    std::vector<ComparisonRow> rows;
    const std::vector<RankedRow>& shortList = w.search.ranking.shortList;
    if (shortList.empty()) return rows;
    const ReferenceData data = w.referenceData();
    CandidatePricer pricer(w.search.requests, data, candidatePricingOf(w));
    // The same sheet: its size, its copies and its paper.
    std::set<std::tuple<std::string, std::string, std::string>> sheets;
    // The limit counts the rows kept, not those tried, so skipped candidates make room for later
    // ones.
    for (std::size_t i = 0; i < shortList.size() && rows.size() < kComparisonMaxRows; ++i) {
        const std::optional<PricedCandidate> priced = pricer.price(shortList[i]);
        if (!priced) continue;
        ComparisonRow row = rowOf(static_cast<int>(i), shortList[i], *priced);
        // Size, copies and paper form the key, and insert refuses one already present, so the
        // better-placed row of the short list stays. If row 1 repeats row 0, the table holds
        // short-list rows 0 and 2, and those indices are what applying a row uses.
        if (!sheets.insert({row.cells[2], row.cells[4], row.cells[3]}).second) continue;
        rows.push_back(std::move(row));
    }
    return rows;
}

void sortComparison(std::vector<ComparisonRow>& rows, std::size_t column, bool descending) {
    if (column >= kComparisonColumnCount) return;
    // One cell of words turns the whole column to text order, since mixing both kinds of
    // comparison in one sort would give no consistent order. Empty cells don't count against
    // numbers.
    bool numeric = true;
    for (const ComparisonRow& r : rows)
        if (!r.cells[column].empty() && !numberOf(r.cells[column])) numeric = false;
    std::stable_sort(rows.begin(), rows.end(), [&](const ComparisonRow& a, const ComparisonRow& b) {
        const std::string& x = a.cells[column];
        const std::string& y = b.cells[column];
        // An empty cell (a row that could not be priced) stays last either way.
        if (x.empty() != y.empty()) return y.empty();
        // Two empty cells compare as equal; stable_sort needs a strict order, and this keeps them
        // in their earlier sequence.
        if (x.empty()) return false;
        if (numeric) {
            // The scan above found a number in each cell that isn't empty, and empty ones have
            // returned by now, so both optionals hold a value.
            const double u = *numberOf(x), v = *numberOf(y);
            return descending ? u > v : u < v;
        }
        return descending ? x > y : x < y;
    });
}

std::string comparisonText(const std::vector<ComparisonRow>& rows) {
    std::string out;
    // Generic because the captions are C strings and the cells are std::string.
    const auto line = [&out](const auto& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // The tab goes before each cell but the first, so no line ends in a stray empty
            // column.
            if (i) out += '\t';
            out += cells[i];
        }
        out += '\n';
    };
    line(kComparisonColumns);
    for (const ComparisonRow& r : rows) line(r.cells);
    return out;
}

void applyComparisonRow(MainWindow& w, const ComparisonRow& row) {
    applyShortListRow(w, row.shortListIndex);
}

}  // namespace tessavir
