#pragma once
// The imposition controls of the main window (groups 分组框3 and 分组框4, the layout-method
// panel, the working panel 分组框1) and their reactions.

#include <optional>
#include <string>

#include "core/fitting/sheet_request.h"
#include "core/form/form.h"
#include "core/form/window_model.h"

namespace tessavir {

class MainWindow;

void addImpositionControls(Form& form);

// The reactions of the imposition and paper groups and of the layout-method panel.
void addImpositionReactions(MainWindow& w);

// The mode the radios 手工, 按印刷机 and 按纸张 select.
ImpositionMode impositionMode(const MainWindow& w);

// After a change of an imposition input: clears the results and, in manual mode, lays out the
// checked method again.
void reimpose(MainWindow& w);

// Styles 11 and 12: work-and-turn needs an even count along one edge.
void updateWorkAndTurn(MainWindow& w);

}  // namespace tessavir
