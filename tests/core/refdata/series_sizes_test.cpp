// Cut sizes derived from a full sheet, the long-side-first rule, and how a series is shown and
// stored (the full sheet 5 mm larger on screen than in the settings).

#include "core/refdata/series_sizes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../support/window_user.h"

namespace tessavir::testing {
namespace {

// Tests the arithmetic behind the paper series without a window. computeCutSizes() works on an
// array whose position 0 is the full sheet and whose other positions are cuts found through
// cutPosition(); it rewrites them in place. The tables list the cuts that should be filled, and
// expectOnly() demands that the rest are empty. The last tests go through the settings, where
// loading adds 5 to the full sheet and saving takes 5 off, while the cuts are stored as they are.
struct Expected {
    CutDivision division;
    int method;
    const char* length;
    const char* width;
};

// The 9x9 in the other positions stands for old cuts: a division that is neither computed nor
// cleared would keep it and fail.
SeriesSizes fullSheet(const char* length, const char* width) {
    SeriesSizes sizes;
    sizes[0] = {length, width};
    for (size_t p = 1; p < sizes.size(); ++p) sizes[p] = {"9", "9"};  // overwritten or cleared
    return sizes;
}

// Every position not listed must be empty.
void expectOnly(const SeriesSizes& sizes, const std::vector<Expected>& filled) {
    // Keyed by position so that the loop can also visit the ones nobody listed. It starts at 1
    // because position 0 is the full sheet, which the tests compare themselves.
    std::map<int, Expected> byPosition;
    for (const Expected& e : filled) byPosition.emplace(cutPosition(e.division, e.method), e);
    for (int p = 1; p < kPositionsPerSeries; ++p) {
        const CutSize& size = sizes[static_cast<size_t>(p)];
        const auto it = byPosition.find(p);
        if (it == byPosition.end()) {
            EXPECT_EQ(size.length + "x" + size.width, "x") << "position " << p;
        } else {
            EXPECT_EQ(size.length + "x" + size.width,
                      std::string(it->second.length) + "x" + it->second.width)
                << "position " << p;
        }
    }
}

using D = CutDivision;

TEST(ComputeCutSizes, FullSheetsGiveTheirDivisions) {
    struct Case {
        const char* length;
        const char* width;
        std::vector<Expected> filled;
    };
    // Both sides lose 5 before dividing, and halves are cut down to whole numbers. 1092x787
    // becomes 1087x782: the half is 782 by 1087 / 2 = 543, the second third is 1087 − 391 = 696 by
    // 391, and the fifth is 782 − 362 = 420 by 362.
    const Case cases[] = {
        // The shipped standard row.
        {"1092",
         "787",
         {{D::Half, 1, "782", "543"},
          {D::Third, 1, "782", "362"},
          {D::Third, 2, "696", "391"},
          {D::Quarter, 1, "543", "391"},
          {D::Fifth, 1, "420", "362"},
          {D::Sixth, 1, "391", "362"},
          {D::Sixth, 2, "543", "260"},
          {D::Eighth, 1, "391", "271"}}},
        // The shipped large row, without its second quarter.
        {"1194",
         "889",
         {{D::Half, 1, "884", "594"},
          {D::Third, 1, "884", "396"},
          {D::Third, 2, "747", "442"},
          {D::Quarter, 1, "594", "442"},
          {D::Fifth, 1, "488", "396"},
          {D::Sixth, 1, "442", "396"},
          {D::Sixth, 2, "594", "294"},
          {D::Eighth, 1, "442", "297"}}},
        // 2·(995 − 331) = 1328 > 995: the fifth is 497 long; the second third is 497 and 498.
        {"1000",
         "1000",
         {{D::Half, 1, "995", "497"},
          {D::Third, 1, "995", "331"},
          {D::Third, 2, "498", "497"},
          {D::Quarter, 1, "497", "497"},
          {D::Fifth, 1, "497", "331"},
          {D::Sixth, 1, "497", "331"},
          {D::Sixth, 2, "497", "331"},
          {D::Eighth, 1, "497", "248"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.length) + "x" + c.width);
        SeriesSizes sizes = fullSheet(c.length, c.width);
        computeCutSizes(sizes);
        // The 5 comes off for the calculation only; the full sheet keeps its size.
        EXPECT_EQ(sizes[0].length + "x" + sizes[0].width, std::string(c.length) + "x" + c.width);
        expectOnly(sizes, c.filled);
    }
}

TEST(ComputeCutSizes, WidthFirstSheetIsTurnedLongSideFirst) {
    SeriesSizes sizes = fullSheet("787", "1092");
    computeCutSizes(sizes);
    EXPECT_EQ(sizes[0].length + "x" + sizes[0].width, "1092x787");
    // 782 is 787 − 5, the same half as for the sheet entered the right way round.
    EXPECT_EQ(sizes[static_cast<size_t>(cutPosition(D::Half, 1))].length, "782");
}

TEST(ComputeCutSizes, LongNarrowSheetCapsTheSecondThirdAtTheWidth) {
    SeriesSizes sizes = fullSheet("1200", "500");
    computeCutSizes(sizes);
    // The sheet counts as 1195x495. The length left beside half the width, 1195 − 247 = 948, is
    // more than the width, so 495 is used.
    EXPECT_EQ(sizes[static_cast<size_t>(cutPosition(D::Third, 2))].length, "495");
    EXPECT_EQ(sizes[static_cast<size_t>(cutPosition(D::Third, 2))].width, "247");
}

TEST(ComputeCutSizes, SheetOfFiveMillimetresOrLessClearsEveryDivision) {
    // One side of 5 is enough, since nothing remains after taking 5 off. Empty sides behave like
    // 0, and the old 9x9 cuts must be gone in every case.
    for (auto [length, width] : {std::pair{"5", "1000"}, {"1000", "5"}, {"0", "0"}, {"", ""}}) {
        SeriesSizes sizes = fullSheet(length, width);
        computeCutSizes(sizes);
        expectOnly(sizes, {});
    }
    SeriesSizes turned = fullSheet("5", "1000");
    computeCutSizes(turned);
    // The sheet is still turned long side first, although no cut can be made from it.
    EXPECT_EQ(turned[0].length + "x" + turned[0].width, "1000x5");
}

TEST(ComputeCutSizes, FractionalStoredSheetKeepsItsFractions) {
    // The width gives 795 / 2 = 397.5, cut down to 397, while the length keeps its half
    // millimetre.
    SeriesSizes sizes = fullSheet("1000.5", "800");
    computeCutSizes(sizes);
    // l = 995.5: the second third is 995.5 − 397 = 598.5 long.
    EXPECT_EQ(sizes[static_cast<size_t>(cutPosition(D::Third, 2))].length, "598.5");
}

TEST(OrderLongSideFirst, SwapsOnlyPairsWhoseWidthIsLonger) {
    SeriesSizes sizes;
    sizes[0] = {"300", "500"};
    sizes[1] = {"500", "300"};
    sizes[2] = {"", "5"};  // empty reads as 0
    sizes[3] = {"400", "400"};
    orderLongSideFirst(sizes);
    EXPECT_EQ(sizes[0].length + "x" + sizes[0].width, "500x300");
    EXPECT_EQ(sizes[1].length + "x" + sizes[1].width, "500x300");
    // The sides are swapped as text, so the empty one stays empty and does not turn into 0.
    EXPECT_EQ(sizes[2].length + "x" + sizes[2].width, "5x");
    EXPECT_EQ(sizes[3].length + "x" + sizes[3].width, "400x400");
}

using SeriesStore = ShippedProgramDir;

TEST_F(SeriesStore, FullSheetIsShownFiveLargerThanStored) {
    const SeriesSizes standard = loadSeriesSizes(settings, PaperSeries::Standard);
    // The settings hold 1087x782 for this sheet.
    EXPECT_EQ(standard[0].length + "x" + standard[0].width, "1092x787");
    // Cuts are not enlarged; 5 is added to position 0 alone.
    EXPECT_EQ(standard[1].length + "x" + standard[1].width, "782x543");
    EXPECT_EQ(standard[2].length + "x" + standard[2].width, "x");
    const SeriesSizes special = loadSeriesSizes(settings, PaperSeries::Special1);
    // Comes from a stored −5, unlike the absent sheet below, which counts as 0 and is shown as
    // 5x5.
    EXPECT_EQ(special[0].length + "x" + special[0].width, "0x0");
    settings.write("长", "19", "");
    settings.write("宽", "19", "");
    const SeriesSizes absent = loadSeriesSizes(settings, PaperSeries::Special3);
    EXPECT_EQ(absent[0].length + "x" + absent[0].width, "5x5");
}

TEST_F(SeriesStore, SavingStoresEachPairInItsOwnSlotLongSideFirst) {
    SeriesSizes sizes = loadSeriesSizes(settings, PaperSeries::Large);
    // 0 is not held back at zero when 5 is taken off: −5 is stored, and loading at the end turns
    // it into 0 again.
    sizes[0] = {"0", "0"};
    sizes[static_cast<size_t>(cutPosition(D::Quarter, 3))] = {"300", "600"};
    sizes[static_cast<size_t>(cutPosition(D::Half, 1))] = {"", ""};
    // The returned sizes are what the window should show next, with the pairs already turned:
    // 300x600 comes back as 600x300.
    const SeriesSizes shown = saveSeriesSizes(settings, PaperSeries::Large, sizes);
    EXPECT_EQ(setting("长", "76"), "-5");
    EXPECT_EQ(setting("宽", "76"), "-5");
    EXPECT_EQ(setting("长", "67"), "600");
    EXPECT_EQ(setting("宽", "67"), "300");
    EXPECT_EQ(shown[static_cast<size_t>(cutPosition(D::Quarter, 3))].length, "600");
    // An empty size removes its keys.
    EXPECT_EQ(settings.read("长", "75", "none"), "none");
    EXPECT_EQ(settings.read("宽", "75", "none"), "none");
    // The other series are untouched.
    EXPECT_EQ(setting("长", "95"), "1087");
    const SeriesSizes reread = loadSeriesSizes(settings, PaperSeries::Large);
    EXPECT_EQ(reread[0].length + "x" + reread[0].width, "0x0");
}

}  // namespace
}  // namespace tessavir::testing
