#pragma once
// Cutting the imposed sheet from paper: the smallest stored cut, a roll width, or the custom
// paper of imposition by paper; and the paper drawn on the imposition canvas.

#include <string>
#include <vector>

namespace tessavir {

class MainWindow;

inline constexpr int kRollEdgeAllowance = 5;
inline constexpr int kRollMinimumCut = 500;
inline constexpr int kMaxSheetsAcrossRoll = 100;

// The roll widths text ("890,787,...") as integer widths, largest first.
std::vector<int> parseRollWidths(const std::string& text);

void fitSheetPaper(MainWindow& w);
void fitRoll(MainWindow& w);
// Imposition by paper: the custom paper holds the sheet as it is.
void assignCustomPaper(MainWindow& w);

enum class TickAxis { X, Y };
// The roll-width marks along one axis (x when the grain is changed), then the paper outline.
void drawRollTicks(MainWindow& w, TickAxis axis);
void drawPaperOutline(MainWindow& w);

}  // namespace tessavir
