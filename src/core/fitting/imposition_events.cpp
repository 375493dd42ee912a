#include "core/fitting/imposition_events.h"

#include "core/shell/main_window.h"

namespace tessavir {

void addImpositionControls(Form&) {}
bool impositionClicked(MainWindow&, const std::string&) { return false; }
bool impositionDoubleClicked(MainWindow&, const std::string&) { return false; }
bool impositionTextChanged(MainWindow&, const std::string&) { return false; }
bool impositionKeyReleased(MainWindow&, const std::string&) { return false; }
bool impositionFocusIn(MainWindow&, const std::string&) { return false; }
bool impositionFocusOut(MainWindow&, const std::string&) { return false; }
std::optional<KeyVerdict> impositionFilterKey(MainWindow&, const std::string&, char32_t) {
    return std::nullopt;
}
void updateWorkAndTurn(MainWindow&) {}

}  // namespace tessavir
