/*
 * Connects the main window's imposed sheet to PDF export and to printing. Both asking functions
 * first check that a sheet is shown, then hand the shared export or print flow a chooser and a
 * callback. The callback takes the proof from the model when it runs and passes it to the function
 * that writes or paints it. The two dialogs at the end can serve as those choosers.
 */
#include "gui/proof_export.h"

#include <QPrintDialog>
#include <QPrinter>

#include "core/box/box_style.h"
#include "core/export/proof_picture.h"
#include "core/shell/main_window.h"
#include "core/shell/sheet_proof.h"
#include "gui/page_painter.h"
#include "gui/page_print.h"
#include "gui/pdf_document.h"
#include "gui/qt_text.h"
#include "gui/save_dialog.h"

namespace tessavir::gui {
namespace {

// The actions are offered only with a sheet on the canvas; a shortcut may still arrive without.
bool sheetShown(MainWindow& model) {
    if (showsImposedSheet(model)) return true;
    model.platform().showMessage("提示", "请先拼版，再导出或打印拼版图。",
                                 MessageIcon::Information);
    return false;
}

}  // namespace

QString exportProof(const QString& path, const SheetProof& proof) {
    // If the proof could not be painted and its bytes are empty, the write is refused and the user
    // gets the same kind of message as for a disk error.
    const WriteResult written = writeWholeFile(path, proofFile(proof, QtPagePainting()));
    if (!written) return cannotWriteMessage(path, written);
    return {};
}

bool printProof(QPrinter& printer, const SheetProof& proof) {
    // The proof is laid out for the size that printPage measures, not for a fixed page.
    return printPage(
        printer, [&](double width, double height) { return proofPicture(proof, width, height); });
}

QString exportProofAsked(QWidget* parent, MainWindow& model, const ProofPathChooser& choosePath) {
    // This comes before any dialog, so the user is not asked for a path that could not be used.
    // The caller gets the same empty answer as after a cancel.
    if (!sheetShown(model)) return {};
    return exportAsked(parent, model, ExportKind::Proof, "pdf", choosePath,
                       [&](const QString& path) { return exportProof(path, sheetProofOf(model)); });
}

void printProofAsked(QWidget* parent, MainWindow& model, const PrinterChooser& choosePrinter) {
    if (!sheetShown(model)) return;
    printAsked(parent, model, ExportKind::Proof, choosePrinter,
               [&](QPrinter& printer) { return printProof(printer, sheetProofOf(model)); });
}

QString askProofPath(QWidget* parent, const QString& suggested) {
    return askSavePath(parent, "导出拼版图", suggested, {"PDF 文档 (*.pdf)"}, {"pdf"});
}

bool askPrinter(QWidget* parent, QPrinter& printer) {
    // The dialog works on the caller's printer, so accepted settings are already in it when this
    // returns true.
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle("打印拼版图");
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace tessavir::gui
