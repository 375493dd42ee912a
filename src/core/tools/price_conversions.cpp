/*
 * Converts prices by plain arithmetic on doubles and returns display texts, keeping no state
 * between calls. Ton, ream and sheet prices are tied together by weight: the ton price is for 1000
 * kg, so a sheet's size and grammage link it to the other two, while ream and sheet differ just by
 * the 500 sheets.
 */
#include "core/tools/price_conversions.h"

#include <cmath>

#include "core/common/numbers.h"

namespace tessavir {
namespace {

constexpr int kSheetsPerReam = 500;

// Rows: from; columns: to. One thousand square inches is 0.64516 m².
constexpr double kAreaPriceFactors[kAreaPriceUnitCount][kAreaPriceUnitCount] = {
    {1, 0.0001, 0.64516},
    {10000, 1, 6451.6},
    {1.5500031000062002, 0.00015500031000061998, 1},
};

bool hasSize(const PaperSheet& s) {
    return !nearlyEqual(s.length, 0) && !nearlyEqual(s.width, 0) && !nearlyEqual(s.grammage, 0);
}

// A price per ton from the price of `weightKg` of paper; 0 for paper without weight.
std::string tonPriceText(const PaperSheet& sheet, double price, double weightKg) {
    if (!hasSize(sheet)) return "0";
    return roundedText(price * 1000 / weightKg, 1);
}

}  // namespace

std::optional<double> areaPriceFactor(int from, int to) {
    if (from < 0 || from >= kAreaPriceUnitCount || to < 0 || to >= kAreaPriceUnitCount)
        return std::nullopt;
    // From square metres to thousand square inches is row 0, column 2: a price of 1 becomes
    // 0.64516.
    return kAreaPriceFactors[from][to];
}

std::string convertedAreaPrice(double price, std::optional<double> factor) {
    return roundedText(factor ? price * *factor : price, 3);
}

std::string otherCurrencyAmount(double yuan, double rate) {
    return roundedText(yuan * rate, 3);
}

std::string yuanAmount(double otherAmount, double rate) {
    // No rate means no conversion, not an infinite amount.
    if (nearlyEqual(rate, 0)) return "0";
    return roundedText(otherAmount / rate, 3);
}

double reamWeightKg(const PaperSheet& s) {
    // For 1000 × 700 mm at 157 g/m² the steps give 500 m, 350 m² and 54.95 kg; a ton price of 6000
    // then makes the ream 329.7.
    return (((s.length * kSheetsPerReam) / 1000) * s.width / 1000) * s.grammage / 1000;
}

double sheetWeightKg(const PaperSheet& s) {
    return (((s.length / 1000) * s.width) / 1000) * s.grammage / 1000;
}

ReamAndSheetPrice pricesFromTonPrice(const PaperSheet& sheet, double tonPrice) {
    return {roundedText(reamWeightKg(sheet) * tonPrice / 1000, 1),
            roundedText(sheetWeightKg(sheet) * tonPrice / 1000, 3)};
}

// The sheet price needs no weight, so it is still given for a paper without size.
TonAndSheetPrice pricesFromReamPrice(const PaperSheet& sheet, double reamPrice) {
    return {tonPriceText(sheet, reamPrice, reamWeightKg(sheet)),
            formatNumber(reamPrice / kSheetsPerReam)};
}

TonAndReamPrice pricesFromSheetPrice(const PaperSheet& sheet, double sheetPrice) {
    return {tonPriceText(sheet, sheetPrice, sheetWeightKg(sheet)),
            formatNumber(sheetPrice * kSheetsPerReam)};
}

std::string roundedText(double value, int decimals) {
    return formatNumber(roundHalfAway(value, decimals));
}

}  // namespace tessavir
