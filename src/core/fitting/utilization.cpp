#include "core/fitting/utilization.h"
namespace tessavir {
float materialAreaOf(BoxStyle, const BoxDimensions&, double, double, PlatePiece) {
    return 0;
}
float materialArea(MainWindow&) {
    return 0;
}
SheetOfCaption sheetOfCaption(const std::string&) {
    return {};
}
void computeUtilization(MainWindow&) {}
}  // namespace tessavir
