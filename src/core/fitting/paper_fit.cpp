#include "core/fitting/paper_fit.h"
namespace tessavir {
std::vector<int> parseRollWidths(const std::string&) {
    return {};
}
void fitSheetPaper(MainWindow&) {}
void fitRoll(MainWindow&) {}
void assignCustomPaper(MainWindow&) {}
void drawRollTicks(MainWindow&, TickAxis) {}
void drawPaperOutline(MainWindow&) {}
}  // namespace tessavir
