#pragma once
// The imposition controls of the main window (groups 分组框3 and 分组框4, the layout-method
// panel, the working panel 分组框1) and their events. Each hook returns true when it owned the
// control.

#include <optional>
#include <string>

#include "core/fitting/sheet_request.h"
#include "core/form/form.h"
#include "core/form/window_model.h"

namespace tessavir {

class MainWindow;

void addImpositionControls(Form& form);

bool impositionClicked(MainWindow& w, const std::string& name);
bool impositionDoubleClicked(MainWindow& w, const std::string& name);
// Up and Down in a number field of the imposition group: as its + and − buttons.
bool impositionSpin(MainWindow& w, const std::string& name, int delta);
bool impositionTextChanged(MainWindow& w, const std::string& name);
bool impositionKeyReleased(MainWindow& w, const std::string& name);
bool impositionFocusIn(MainWindow& w, const std::string& name);
bool impositionFocusOut(MainWindow& w, const std::string& name);
std::optional<KeyVerdict> impositionFilterKey(MainWindow& w, const std::string& name, char32_t ch);

// The mode the radios 手工, 按印刷机 and 按纸张 select.
ImpositionMode impositionMode(const MainWindow& w);

// After a change of an imposition input: clears the results and, in manual mode, lays out the
// checked method again.
void reimpose(MainWindow& w);

// Styles 11 and 12: work-and-turn needs an even count along one edge.
void updateWorkAndTurn(MainWindow& w);

}  // namespace tessavir
