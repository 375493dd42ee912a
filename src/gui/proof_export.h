#pragma once
// 导出拼版图 and 打印: the proof of the main window's imposed sheet, saved as a PDF or sent to a
// printer chosen in the system's print dialog.

#include <QString>

#include "gui/page_print.h"
#include "gui/save_dialog.h"

class QPrinter;
class QWidget;

namespace tessavir {
class MainWindow;
struct SheetProof;
}  // namespace tessavir

namespace tessavir::gui {

// Writes the proof as a PDF; the message to show when it cannot, else empty.
QString exportProof(const QString& path, const SheetProof& proof);

// Paints the proof on the printer's page, laid out for its printable area; false when the
// printer cannot be painted on.
bool printProof(QPrinter& printer, const SheetProof& proof);

// Asks where to (an empty answer cancels) and writes the proof of the main window's sheet; a
// failure is shown as an error message, a window without an imposed sheet as a notice. The
// suggested path is the name in the folder of the last export. Returns the file written, empty
// when none was.
using ProofPathChooser = PathChooser;
QString exportProofAsked(QWidget* parent, MainWindow& model, const ProofPathChooser& choosePath);

// Lets the user choose and set up the printer (false cancels), then prints the proof.
void printProofAsked(QWidget* parent, MainWindow& model, const PrinterChooser& choosePrinter);

// The file dialog and the system's print dialog, in Chinese.
QString askProofPath(QWidget* parent, const QString& suggested);
bool askPrinter(QWidget* parent, QPrinter& printer);

}  // namespace tessavir::gui
