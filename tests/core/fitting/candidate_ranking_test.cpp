#include "core/fitting/candidate_ranking.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tessavir {
namespace {

using M = LayoutMethod;

Candidate row(float utilization, int across, int down, M method = M::One, bool twoPiece = false) {
    return {twoPiece, method, across, down, utilization};
}

std::vector<std::string> copiesOf(const Ranking& r) {
    std::vector<std::string> out;
    for (const RankedRow& row : r.shortList)
        out.push_back(std::to_string(row.across * row.down) + "@" +
                      std::to_string(static_cast<int>(row.utilization * 10 + 0.5f)));
    return out;
}

// Five levels, one row each: 80.1 (4 copies), 78 (6), 76.5 (8), 70 (12) and 60 (16).
std::vector<Candidate> fiveLevels() {
    return {row(80.1f, 2, 2), row(78.0f, 3, 2), row(76.5f, 4, 2), row(70.0f, 4, 3),
            row(60.0f, 4, 4)};
}

TEST(Ranking, SmartTradesUpToFivePointsForMoreCopies) {
    std::vector<Candidate> table = fiveLevels();
    const Ranking r = rankCandidates(table, SearchStrategy::Smart, true, true, 100);
    EXPECT_EQ(copiesOf(r), (std::vector<std::string>{"8@765", "6@780", "4@801"}));
    EXPECT_EQ(r.finalList, (std::vector<std::string>{"76.5", "78", "80.1"}));
}

TEST(Ranking, OptimalPutsTheBestUtilizationFirst) {
    std::vector<Candidate> table = fiveLevels();
    const Ranking r = rankCandidates(table, SearchStrategy::Optimal, true, true, 100);
    EXPECT_EQ(r.finalList, (std::vector<std::string>{"80.1", "78", "76.5"}));
    EXPECT_EQ(r.shortList.front().across * r.shortList.front().down, 4);
}

TEST(Ranking, LevelsAndOrders) {
    struct Case {
        const char* what;
        std::vector<Candidate> table;
        SearchStrategy strategy;
        bool byPress;
        std::vector<std::string> expected;  // copies@utilization×10 of the short list
    };
    const Case cases[] = {
        {"smart, two values: all levels, ranked by copies across them",
         {row(90, 2, 2), row(50, 3, 3), row(90, 1, 2), row(50, 5, 1)},
         SearchStrategy::Smart,
         true,
         {"9@500", "5@500", "4@900", "2@900"}},
        {"smart, five values within 5 points: all five levels",
         {row(90, 1, 1), row(89, 2, 1), row(88, 3, 1), row(87, 2, 2), row(86, 5, 1)},
         SearchStrategy::Smart,
         true,
         {"5@860", "4@870", "3@880", "2@890", "1@900"}},
        {"optimal, equal utilization: more copies first",
         {row(85, 3, 2), row(85, 3, 3)},
         SearchStrategy::Optimal,
         true,
         {"9@850", "6@850"}},
        {"smart by paper ranks as optimal",
         {row(80, 1, 1), row(78, 2, 2), row(60, 3, 3)},
         SearchStrategy::Smart,
         false,
         {"1@800", "4@780", "9@600"}},
        {"equal copies keep the higher utilization first, then table order",
         {row(70, 2, 3, M::Two), row(75, 3, 2), row(70, 6, 1), row(75, 2, 3, M::Two)},
         SearchStrategy::Smart,
         true,
         {"6@750", "6@750", "6@700", "6@700"}},
    };
    for (const Case& c : cases) {
        std::vector<Candidate> table = c.table;
        EXPECT_EQ(copiesOf(rankCandidates(table, c.strategy, c.byPress, true, 100)), c.expected)
            << c.what;
    }
}

// The lowest cost: a price per box for each count of copies; rows without a price cannot be
// priced.
TEST(Ranking, LowestCostRanksByPriceThenUtilizationThenCopies) {
    struct Case {
        const char* what;
        std::vector<Candidate> table;
        std::map<int, double> priceByCopies;
        bool byPress;
        std::vector<std::string> expected;  // copies@utilization×10 of the short list
    };
    const Case cases[] = {
        {"the cheapest first, whatever its utilization",
         fiveLevels(),
         {{4, 0.50}, {6, 0.30}, {8, 0.40}, {12, 0.10}, {16, 0.05}},
         true,
         // 70 and 60 lie beyond the levels 智能省纸 keeps: never priced, never listed.
         {"6@780", "8@765", "4@801"}},
        {"an equal price: the higher utilization, then the more copies",
         {row(80, 2, 2), row(78, 3, 3), row(80, 3, 2), row(78, 4, 4)},
         {{4, 0.2}, {6, 0.2}, {9, 0.2}, {16, 0.2}},
         true,
         {"6@800", "4@800", "16@780", "9@780"}},
        {"rows that cannot be priced come last, by utilization",
         {row(80, 2, 2), row(78, 3, 3), row(79, 2, 3)},
         {{4, 0.9}},
         true,
         {"4@800", "6@790", "9@780"}},
        {"by paper the same levels are priced as by press",
         fiveLevels(),
         {{4, 0.50}, {6, 0.30}, {8, 0.40}, {12, 0.10}, {16, 0.05}},
         false,
         {"6@780", "8@765", "4@801"}},
    };
    for (const Case& c : cases) {
        std::vector<Candidate> table = c.table;
        std::vector<int> asked;
        const RowPrice price = [&](const RankedRow& r) -> std::optional<double> {
            asked.push_back(r.across * r.down);
            const auto it = c.priceByCopies.find(r.across * r.down);
            if (it == c.priceByCopies.end()) return std::nullopt;
            return it->second;
        };
        const Ranking r =
            rankCandidates(table, SearchStrategy::LowestCost, c.byPress, true, 100, price);
        EXPECT_EQ(copiesOf(r), c.expected) << c.what;
        EXPECT_EQ(asked.size(), c.expected.size()) << c.what << ": each kept row priced once";
        EXPECT_EQ(r.finalList.size(), c.byPress ? 3u : 1u) << c.what;
    }
}

// Floors let the lowest cost leave unpriced the rows that cannot be among the rows returned:
// the order of those stays what pricing every row gives.
TEST(Ranking, LowestCostStopsPricingWhereTheFloorsRiseAboveTheRowsKept) {
    std::vector<Candidate> table;
    for (int a = 1; a <= 30; ++a) table.push_back(row(80, a, 1));
    // The price falls and then rises with the copies; the floor lies a little below it.
    const auto priceOf = [](const RankedRow& r) { return std::abs(r.across - 12) + 0.5; };
    for (const size_t keep : {1u, 3u, 10u, 40u}) {
        SCOPED_TRACE(keep);
        int priced = 0;
        const RowPrice price = [&](const RankedRow& r) -> std::optional<double> {
            ++priced;
            return priceOf(r);
        };
        std::vector<Candidate> all = table;
        const Ranking everyRow =
            rankCandidates(all, SearchStrategy::LowestCost, true, true, keep, price);
        EXPECT_EQ(priced, 30);
        priced = 0;
        std::vector<Candidate> some = table;
        const Ranking floored =
            rankCandidates(some, SearchStrategy::LowestCost, true, true, keep, price,
                           [&](const RankedRow& r) { return priceOf(r) - 0.25; });
        EXPECT_EQ(copiesOf(floored), copiesOf(everyRow));
        EXPECT_EQ(floored.shortListSize, 30u);
        // Rows tie two by two on their price: both of a pair are priced.
        if (keep < 30) {
            EXPECT_LE(priced, static_cast<int>(keep) + 2);
        }
        ASSERT_FALSE(floored.shortList.empty());
        EXPECT_EQ(floored.shortList.front().across, 12);
    }
}

TEST(Ranking, DropsLoneSingleCopiesAndRepeats) {
    std::vector<Candidate> table = {
        row(60, 1, 1, M::Three),        // a single copy of method 3: dropped
        row(61, 1, 1, M::Two),          // kept while the structure may change
        row(62, 1, 1, M::One),          // always kept
        row(63, 1, 1, M::Three, true),  // two pieces: always kept
        row(64, 2, 3),                  // found by both passes: kept once
        row(64, 2, 3, M::One, true),    // the two-piece flag is not compared
        row(64, 2, 3, M::Two),          // another method: kept
    };
    std::vector<Candidate> allowed = table;
    rankCandidates(allowed, SearchStrategy::Optimal, true, true, 100);
    EXPECT_EQ(allowed.size(), 5u);
    std::vector<Candidate> strict = table;
    rankCandidates(strict, SearchStrategy::Optimal, true, false, 100);
    ASSERT_EQ(strict.size(), 4u);
    EXPECT_EQ(strict[0].method, M::One);
}

TEST(Ranking, FinalListHoldsThreeByPressOneByPaperAndNothingWhenEmpty) {
    std::vector<Candidate> table = fiveLevels();
    EXPECT_EQ(rankCandidates(table, SearchStrategy::Optimal, false, true, 100).finalList,
              std::vector<std::string>{"80.1"});
    std::vector<Candidate> none = {row(50, 1, 1, M::Four)};
    const Ranking empty = rankCandidates(none, SearchStrategy::Smart, true, true, 100);
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(empty.finalList.empty());
    EXPECT_EQ(empty.shortListSize, 0u);
}

// A search that fills the whole range of counts: the ranking stays exact and keeps only the
// rows it was asked for.
TEST(Ranking, ManyRowsKeepTheFirstInOrder) {
    std::vector<Candidate> table;
    for (int a = 1; a <= 1000; ++a)
        for (int d = 1; d <= 1000; d += 7)
            table.push_back(row(static_cast<float>(80 + (a * d) % 7), a, d));
    std::vector<Candidate> twice = table;
    twice.insert(twice.end(), table.begin(), table.end());
    const Ranking r = rankCandidates(twice, SearchStrategy::Smart, true, true, 5);
    EXPECT_EQ(twice.size(), table.size());  // the second copy of every row is gone
    ASSERT_EQ(r.shortList.size(), 5u);
    EXPECT_EQ(r.shortList[0].across * r.shortList[0].down, 1000 * 995);
    for (size_t i = 1; i < r.shortList.size(); ++i)
        EXPECT_GE(r.shortList[i - 1].across * r.shortList[i - 1].down,
                  r.shortList[i].across * r.shortList[i].down);
}

}  // namespace
}  // namespace tessavir
