#pragma once
// Cutting the imposed sheet from paper: the smallest stored cut that holds it, or the roll width
// with the best fill and the length of the piece cut from the roll. Each rule is written once;
// what a search asks again and again (the cuts long enough for a side, the widths in order) is
// prepared once and kept.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/store/cut_table.h"

namespace tessavir {

inline constexpr double kRollEdgeAllowance = 5;  // 2.5 mm each side across, 5 mm on the length
inline constexpr double kRollMinimumCut = 500;
inline constexpr int kMaxSheetsAcrossRoll = 100;

// A stored cut: its slot and its size as whole numbers (full sheets 5 mm under their nominal
// size). slot 0 when no cut holds the sheet.
struct SheetChoice {
    int slot = 0;
    double length = 0;
    double width = 0;
    double area = 0;
};

// The cut table as the cut choice reads it. The cut chosen for a sheet of long × short is the
// smallest stored cut whose length holds the long side and whose width holds the short side;
// among equal areas the highest slot.
class CutIndex {
  public:
    explicit CutIndex(const CutTable& table);
    SheetChoice choose(double longSide, double shortSide);

  private:
    // The cuts long enough for one long side, by width, each with the cut chosen among itself
    // and every wider one.
    struct ByWidth {
        std::vector<double> widths;
        std::vector<int> bestFromHere;
    };
    ByWidth cutsFor(double longSide) const;

    std::vector<SheetChoice> cuts_;  // by slot, from 1
    std::unordered_map<std::uint64_t, ByWidth> byLongSide_;
    const ByWidth* last_ = nullptr;  // the long side met last, met again most often
    std::uint64_t lastLongSide_ = 0;
};

// The cut chosen for one sheet.
SheetChoice chooseCutSize(const CutTable& table, double longSide, double shortSide);

// The roll widths as the roll choice reads them: those that can hold anything (above 0), each
// once, narrowest first; and the largest of the list as it stands (0 for an empty list).
struct RollWidths {
    explicit RollWidths(const std::vector<double>& listed);
    std::vector<double> ascending;
    double largest = 0;
};

// A sheet `across` wide (with the roll's edges) is wider than the largest roll: the roll fit
// warns of it.
bool widerThanEveryRoll(const RollWidths& widths, double across);

// The width with the best fill: k sheets of `across` side by side (k ≤ 100) in the narrowest
// width that holds them, for the k whose sheets fill their width best. Ties keep the fewer sheets.
// sheetsAcross 0 when no width holds one sheet.
struct RollPick {
    double width = 0;
    int sheetsAcross = 0;
};
RollPick pickRoll(const RollWidths& widths, double across);

// The piece cut from the roll for sheets `along` it. With the minimum-cut setting 0 a piece is at
// least 500 mm long and holds as many rows of sheets as that takes; with 1 it holds one row; any
// other setting gives no length.
struct RollPiece {
    double rowsAlong = 1;
    bool hasLength = true;
    double length = 0;
};
RollPiece cutRollPiece(double along, double minimumCutSetting);

// A roll width and its piece, for one sheet.
struct RollChoice {
    double width = 0;
    int sheetsAcross = 0;   // k
    double rowsAlong = 1;   // m: rows of sheets in one piece when the 500 mm minimum applies
    bool hasLength = true;  // false when the minimum-cut setting is neither "0" nor "1"
    double pieceLength = 0;
};
RollChoice chooseRoll(const std::vector<double>& widths, double across, double along,
                      double minimumCutSetting);

// A roll of the given width: as many sheets across as it holds (k · across + 5 within it, k ≤ 100)
// and the piece length as chooseRoll cuts it. sheetsAcross 0 when it holds not even one sheet.
RollChoice rollOfWidth(double width, double across, double along, double minimumCutSetting);

}  // namespace tessavir
