#include "core/fitting/press_fit.h"
namespace tessavir {
int pressNumber(PressClass c) {
    return static_cast<int>(c) + 1;
}
std::string pressKeyPrefix(PressClass) {
    return {};
}
std::string pressShowKey(PressClass) {
    return {};
}
std::string pressFitFlagKey(PressClass) {
    return {};
}
std::string pressAutoValue(PressClass) {
    return {};
}
std::array<PrintRange, kPressClassCount> readPrintRanges(MainWindow&) {
    return {};
}
PricingMode readPricingMode(MainWindow&) {
    return PricingMode::Exact;
}
bool fittingMessagesAllowed(MainWindow&) {
    return false;
}
void fitPress(MainWindow&) {}
}  // namespace tessavir
