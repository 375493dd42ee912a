#include "core/refdata/cut_table.h"
namespace tessavir {
int cutPosition(CutDivision, int) {
    return 0;
}
int cutSlot(PaperSeries, int) {
    return 0;
}
bool isFullSheetSlot(int) {
    return false;
}
std::string cutLabel(PaperSeries, CutDivision) {
    return {};
}
std::string cutLabelOfSlot(int) {
    return {};
}
const CutSize& CutTable::at(int) const {
    return slots[0];
}
CutTable readCutTable(const std::string&) {
    return {};
}
CutTable readCutTable(MainWindow&) {
    return {};
}
}  // namespace tessavir
