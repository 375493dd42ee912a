#pragma once
// 打印刀模图: the current box's dieline on office paper, chosen as true size over several sheets
// to be taped together or scaled to one sheet, then sent to the printer of the system's dialog.

#include <functional>
#include <optional>

#include "gui/paper_pages.h"
#include "gui/proof_export.h"

class QAction;
class QPrinter;
class QWidget;

namespace tessavir {
class MainWindow;
}

namespace tessavir::gui {

// Asks how to print; nullopt cancels.
using PaperWayChooser = std::function<std::optional<PaperWay>(QWidget* parent, int tiledPages)>;

// Asks the way and the printer (either may cancel), then prints the main window's dieline; what
// cannot be printed is shown as an error message.
void printDielineAsked(QWidget* parent, MainWindow& model, const PaperWayChooser& chooseWay,
                       const PrinterChooser& choosePrinter);

// The small choice of the two ways, saying how many A4 sheets the true size takes.
std::optional<PaperWay> askPaperWay(QWidget* parent, int tiledPages);

// The window's action 打印刀模图…, made the first time it is asked for.
QAction* dielinePrintAction(QWidget* window, MainWindow& model);

}  // namespace tessavir::gui
