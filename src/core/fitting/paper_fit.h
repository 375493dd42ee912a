#pragma once
// Cutting the imposed sheet from paper: the smallest stored cut, or a roll width and the length
// of the piece cut from it.

#include <vector>

#include "core/store/cut_table.h"

namespace tessavir {

inline constexpr double kRollEdgeAllowance = 5;  // 2.5 mm each side across, 5 mm on the length
inline constexpr double kRollMinimumCut = 500;
inline constexpr int kMaxSheetsAcrossRoll = 100;

// The smallest stored cut that holds a sheet of long × short (the long side along the stored
// length); among equal areas the highest slot. slot 0 when none holds it.
struct SheetChoice {
    int slot = 0;
    double length = 0;  // as stored (full sheets 5 mm under their nominal size)
    double width = 0;
    double area = 0;
};
SheetChoice chooseCutSize(const CutTable& table, double longSide, double shortSide);

// The roll width with the best fill of `across` (k sheets side by side, k ≤ 100), and the piece
// length for sheets of `along` down the roll. width 0 when no roll holds one sheet.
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
