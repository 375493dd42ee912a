#pragma once
// The ranking of the automatic search's candidates: useless and duplicate rows dropped, the best
// utilization levels kept, ordered by the strategy, and the few best offered.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/fitting/layout_search.h"

namespace tessavir {

enum class SearchStrategy {
    Smart,    // 智能省纸: more copies per sheet for a utilization within 5 points of the best
    Optimal,  // 最优省纸: the highest utilization first
    // 最低成本: the lowest price per box first, then the highest utilization, then as 智能省纸
    // orders; the rows priced are those of the levels 智能省纸 keeps by press.
    LowestCost,
};

struct RankedRow {
    float utilization = 0;
    int across = 1;
    int down = 1;
    LayoutMethod method = LayoutMethod::One;
};

struct Ranking {
    // The first rows of the ranked short list (all of it when it is shorter than asked for).
    std::vector<RankedRow> shortList;
    std::size_t shortListSize = 0;  // how many rows the whole short list holds
    // The entries of the final list: the utilization texts of its first rows.
    std::vector<std::string> finalList;
};

// The price per box of a row for the lowest-cost strategy; none when the row cannot be priced
// (it comes after every priced row).
using RowPrice = std::function<std::optional<double>(const RankedRow&)>;
// A price per box the row cannot go below (0 when nothing is known): rows whose floor lies above
// the prices of the rows kept are never priced.
using RowPriceFloor = std::function<double(const RankedRow&)>;

// Drops single copies of the layouts that cannot stand alone and rows that repeat an earlier
// row, from `table` itself (the window keeps the table as it is left), then ranks what remains.
// `keep` bounds how many ranked rows are returned. `price` is asked only by the lowest-cost
// strategy, at most once for each row of the kept levels: for every one without `floor`, with it
// from the lowest floor up until the next floor lies above the price of every row returned.
Ranking rankCandidates(std::vector<Candidate>& table, SearchStrategy strategy, bool byPress,
                       bool structureChangeAllowed, std::size_t keep, const RowPrice& price = {},
                       const RowPriceFloor& floor = {});

// The final list holds 3 entries by press and 1 by paper.
inline constexpr std::size_t kFinalEntriesByPress = 3;

}  // namespace tessavir
