#pragma once
// The automatic search transcribed step by step through the main window's fields, the way the
// window itself would run it: the reference the fast search is held to.

#include <string>
#include <vector>

#include "core/fitting/candidate_ranking.h"
#include "core/fitting/search_plan.h"

namespace tessavir {
class MainWindow;
}

namespace tessavir::testing {

// A row of the candidate table as the hidden lists hold it: texts.
struct TextRow {
    std::string twoPiece, method, across, down, utilization;
    bool operator==(const TextRow&) const = default;
};
std::vector<TextRow> textRowsOf(const std::vector<Candidate>& table);

// searchLayouts for the selected method radio, evaluated field by field.
std::vector<TextRow> slowSearchLayouts(MainWindow& w, SearchMode mode);

// The ranking done on the texts, row moves included, as the window's lists would do it.
struct SlowRanking {
    std::vector<TextRow> table;      // the candidate table after pruning and removing repeats
    std::vector<TextRow> shortList;  // utilization, across, down and method filled
    std::vector<std::string> finalList;
};
SlowRanking slowRank(std::vector<TextRow> table, bool smart, bool byPress,
                     bool structureChangeAllowed);

}  // namespace tessavir::testing
