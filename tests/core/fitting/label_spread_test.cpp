// Labels along an axis moved apart where they would lie on one another.

#include "core/fitting/label_spread.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessavir {
namespace {

TEST(SpreadLabels, CrowdedRunsStandOneThicknessApartAroundTheirPlaces) {
    struct Case {
        std::vector<double> wanted;
        std::vector<double> placed;
    };
    const Case cases[] = {
        {{}, {}},
        {{100}, {100}},
        {{100, 111, 200}, {100, 111, 200}},  // exactly one thickness apart: untouched
        {{100, 104}, {96.5, 107.5}},         // a pair, centred on its places
        {{104, 100}, {107.5, 96.5}},         // given in any order, kept in the order of places
        {{100, 100}, {94.5, 105.5}},         // one place twice: both readable, first first
        {{116.6, 117.2, 122, 253.4}, {107.6, 118.6, 129.6, 253.4}},
        // A run that grows into the next label takes it along.
        {{100, 101, 102, 115}, {88, 99, 110, 121}},
    };
    for (const Case& c : cases) {
        const std::vector<double> placed = spreadLabels(c.wanted, 11);
        ASSERT_EQ(placed.size(), c.placed.size());
        for (size_t i = 0; i < placed.size(); ++i)
            EXPECT_NEAR(placed[i], c.placed[i], 1e-9) << "label " << i << " of " << c.wanted.size();
    }
}

}  // namespace
}  // namespace tessavir
