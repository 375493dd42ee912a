#pragma once
// The conversions of the price tools: currency amounts, area unit prices, and the ton, ream
// (500 sheets) and sheet prices of a paper. Results are the texts the fields show.

#include <optional>
#include <string>

namespace tessavir {

enum class AreaPriceUnit { SquareMetre = 0, SquareCentimetre = 1, ThousandSquareInches = 2 };
inline constexpr int kAreaPriceUnitCount = 3;

// The multiplier from a price per `from` unit to a price per `to` unit (indexes of the unit
// lists); nothing when either index is not a unit.
std::optional<double> areaPriceFactor(int from, int to);

// The price in the other unit rounded to 3 decimals; without a factor, the price itself rounded.
std::string convertedAreaPrice(double price, std::optional<double> factor);

// Amounts in the other currency from yuan, and back, rounded to 3 decimals. The rate is units of
// the other currency per yuan; a zero rate gives 0 yuan.
std::string otherCurrencyAmount(double yuan, double rate);
std::string yuanAmount(double otherAmount, double rate);

// A sheet of `length` × `width` mm at `grammage` g/m².
struct PaperSheet {
    double length = 0, width = 0, grammage = 0;
};
double reamWeightKg(const PaperSheet& sheet);
double sheetWeightKg(const PaperSheet& sheet);

// The two prices that follow from the third.
struct ReamAndSheetPrice {
    std::string ream, sheet;
};
struct TonAndSheetPrice {
    std::string ton, sheet;
};
struct TonAndReamPrice {
    std::string ton, ream;
};
ReamAndSheetPrice pricesFromTonPrice(const PaperSheet& sheet, double tonPrice);
// A sheet without size or grammage has no ton price: it shows 0.
TonAndSheetPrice pricesFromReamPrice(const PaperSheet& sheet, double reamPrice);
TonAndReamPrice pricesFromSheetPrice(const PaperSheet& sheet, double sheetPrice);

// Text of a value rounded half away from zero at `decimals`.
std::string roundedText(double value, int decimals);

}  // namespace tessavir
