#pragma once
// Cutting the imposed sheet from paper: the smallest stored cut, a roll width, or the custom
// paper of imposition by paper; and the paper drawn on the imposition canvas.

#include <string>
#include <vector>

namespace tessavir {

class MainWindow;
struct CutTable;

inline constexpr double kRollEdgeAllowance = 5;  // 2.5 mm each side across, 5 mm on the length
inline constexpr double kRollMinimumCut = 500;
inline constexpr int kMaxSheetsAcrossRoll = 100;

// Settings of the roll paper.
inline constexpr const char* kRollWidthSection = "卷筒纸尺寸";
inline constexpr const char* kRollWidthKey = "卷筒纸尺寸";
inline constexpr const char* kReplacedRollWidthKey = "卷筒纸尺寸将被替换";
inline constexpr const char* kTypedRollWidthKey = "卷筒纸尺寸临时";

// The widths text ("890,787,...") as the integer value of each item, in the stored order.
std::vector<double> splitRollWidths(const std::string& text);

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

void fitSheetPaper(MainWindow& w);
void fitRoll(MainWindow& w);
// Imposition by paper: the custom paper takes the sheet as it is; nothing is tested.
void assignCustomPaper(MainWindow& w);

enum class TickAxis { X, Y };
// The roll-width marks along one axis (x when the grain is changed), then the paper outline.
void drawRollTicks(MainWindow& w, TickAxis axis);
void drawPaperOutline(MainWindow& w);

}  // namespace tessavir
