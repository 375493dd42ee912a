#pragma once
// The imposition controls of the main window (groups 分组框3 and 分组框4) and their events.
// Each hook returns true when it owned the control.

#include <optional>
#include <string>

#include "core/shell/form.h"
#include "core/shell/window_model.h"

namespace tessavir {

class MainWindow;

void addImpositionControls(Form& form);

bool impositionClicked(MainWindow& w, const std::string& name);
bool impositionDoubleClicked(MainWindow& w, const std::string& name);
bool impositionTextChanged(MainWindow& w, const std::string& name);
bool impositionKeyReleased(MainWindow& w, const std::string& name);
bool impositionFocusIn(MainWindow& w, const std::string& name);
bool impositionFocusOut(MainWindow& w, const std::string& name);
std::optional<KeyVerdict> impositionFilterKey(MainWindow& w, const std::string& name, char32_t ch);

// Styles 11 and 12: work-and-turn needs an even count along one edge.
void updateWorkAndTurn(MainWindow& w);

}  // namespace tessavir
