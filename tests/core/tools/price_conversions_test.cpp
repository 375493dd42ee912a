// The price conversions: currency, area unit prices, and ton, ream and sheet prices of paper,
// with their rounding and the cases that would divide by zero.

#include "core/tools/price_conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace tessavir {
namespace {

constexpr PaperSheet kStandard{1092, 787, 157};
constexpr PaperSheet kLarge{1194, 889, 157};

TEST(AreaPrice, ConvertsBetweenTheThreeUnitsRoundedToThreeDecimals) {
    struct Case {
        double price;
        int from, to;
        const char* expected;
    };
    const Case cases[] = {
        {1, 0, 1, "0"},
        {1, 0, 2, "0.645"},
        {1, 2, 0, "1.55"},
        {1, 1, 0, "10000"},
        {1, 1, 2, "6451.6"},
        {1000, 2, 1, "0.155"},
        {2.5, 0, 0, "2.5"},
        {0.0005, 0, 0, "0.001"},
        {-0.0005, 0, 0, "-0.001"},
        {12.3456, 2, 2, "12.346"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(convertedAreaPrice(c.price, areaPriceFactor(c.from, c.to)), c.expected)
            << c.price << " " << c.from << "->" << c.to;
}

TEST(AreaPrice, WithoutAUnitThePriceIsOnlyRounded) {
    EXPECT_FALSE(areaPriceFactor(-1, 0));
    EXPECT_FALSE(areaPriceFactor(0, 3));
    EXPECT_EQ(convertedAreaPrice(1.23456, areaPriceFactor(3, 0)), "1.235");
}

TEST(Currency, ConvertsBothWaysAndAZeroRateGivesNoYuan) {
    EXPECT_EQ(otherCurrencyAmount(1, 1.142), "1.142");
    EXPECT_EQ(otherCurrencyAmount(100, 0), "0");
    EXPECT_EQ(yuanAmount(100, 1.142), "87.566");
    EXPECT_EQ(yuanAmount(100, 0), "0");
    EXPECT_EQ(yuanAmount(0, 0), "0");
}

TEST(PaperPrice, FromTheTonPrice) {
    EXPECT_NEAR(reamWeightKg(kStandard), 67.463214, 1e-9);
    EXPECT_NEAR(sheetWeightKg(kStandard), 0.134926428, 1e-12);
    const ReamAndSheetPrice standard = pricesFromTonPrice(kStandard, 4270);
    EXPECT_EQ(standard.ream, "288.1");
    EXPECT_EQ(standard.sheet, "0.576");
    const ReamAndSheetPrice large = pricesFromTonPrice(kLarge, 4270);
    EXPECT_EQ(large.ream, "355.8");
    EXPECT_EQ(large.sheet, "0.712");
    const ReamAndSheetPrice none = pricesFromTonPrice({0, 0, 157}, 4270);
    EXPECT_EQ(none.ream, "0");
    EXPECT_EQ(none.sheet, "0");
}

TEST(PaperPrice, FromTheReamAndTheSheetPrice) {
    const TonAndSheetPrice ream = pricesFromReamPrice(kStandard, 288.1);
    EXPECT_EQ(ream.ton, "4270.5");  // just above 4270: the ream price was rounded
    EXPECT_EQ(ream.sheet, "0.5762");
    const TonAndReamPrice sheet = pricesFromSheetPrice(kStandard, 0.576);
    EXPECT_EQ(sheet.ton, "4269");
    EXPECT_EQ(sheet.ream, "288");
}

TEST(PaperPrice, NoSizeOrGrammageGivesAZeroTonPriceButStillTheOtherPrice) {
    for (const PaperSheet& s : {PaperSheet{0, 787, 157}, PaperSheet{1092, 0, 157},
                                PaperSheet{1092, 787, 0}, PaperSheet{1092, 787, 1e-8}}) {
        EXPECT_EQ(pricesFromReamPrice(s, 300).ton, "0");
        EXPECT_EQ(pricesFromReamPrice(s, 300).sheet, "0.6");
        EXPECT_EQ(pricesFromSheetPrice(s, 0.6).ton, "0");
        EXPECT_EQ(pricesFromSheetPrice(s, 0.6).ream, "300");
    }
}

TEST(PaperPrice, AbsurdNumbersNeverShowAsInfiniteOrUndefined) {
    const double huge = std::numeric_limits<double>::max();
    const std::string texts[] = {
        pricesFromTonPrice({huge, huge, huge}, huge).ream,
        pricesFromTonPrice({huge, huge, huge}, 0).sheet,
        pricesFromReamPrice({1, 1, 1}, huge).ton,
        pricesFromSheetPrice({huge, 1, 1}, huge).ream,
        otherCurrencyAmount(huge, huge),
        yuanAmount(huge, 1e-300),
        convertedAreaPrice(huge, 10000),
        roundedText(1e306, 3),
    };
    for (const std::string& t : texts) {
        EXPECT_EQ(t.find("inf"), std::string::npos) << t;
        EXPECT_EQ(t.find("nan"), std::string::npos) << t;
    }
    // A value too large for the rounding to matter is shown as it is, not as 0.
    EXPECT_EQ(roundedText(1e20, 3), "100000000000000000000");
    EXPECT_EQ(roundedText(-1e306, 3).size(), 308u);
}

}  // namespace
}  // namespace tessavir
