/*
 * Prints the current dieline on A4, either tiled at true size or scaled to one sheet. The sheet
 * count is worked out first because the question about the way shows it; the printer is then
 * prepared and offered for choice, and painting comes last. Cancelling at either question ends the
 * job with nothing printed.
 */
#include "gui/dieline_print.h"

#include <QAction>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "core/export/drawing_page.h"
#include "core/export/paper_tiles.h"
#include "core/shell/main_window.h"
#include "gui/qt_text.h"

namespace tessavir::gui {
namespace {

// The printable area of A4 with the margins printers commonly keep.
constexpr double kA4PrintableWidth = 190, kA4PrintableHeight = 277;
// The object name by which dielinePrintAction finds the action it made earlier.
constexpr const char* kActionName = "dielinePrint";

bool askDielinePrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle("打印刀模图");
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace

void printDielineAsked(QWidget* parent, MainWindow& model, const PaperWayChooser& chooseWay,
                       const PrinterChooser& choosePrinter) {
    const DieDrawing drawing = dieDrawing(model.style, model.dimensions());
    const DrawingPage page = trueSizePage(drawing, kA4PrintableWidth);
    // Tiles are counted on upright A4: 210 x 297 mm less 10 mm at each edge gives 190 x 277.
    const TiledPrint onA4 =
        tileDrawing(page.width, page.height, kA4PrintableWidth, kA4PrintableHeight);
    // A count of 0 tells the chooser that tiling is impossible; askPaperWay then disables that
    // button.
    const std::optional<PaperWay> way =
        chooseWay(parent, onA4.result == TilingResult::Ok ? static_cast<int>(onA4.pagesNeeded) : 0);
    if (!way) return;
    QPrinter printer(QPrinter::HighResolution);
    // Paper, orientation and document name are set before the printer is chosen, so the dialog
    // opens with them.
    printer.setPageSize(QPageSize(QPageSize::A4));
    // A wide flat scaled to one sheet is drawn larger across the sheet.
    if (*way == PaperWay::OnePage && page.width > page.height)
        printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(toQt("刀模图_" + styleMenuText(model.style)));
    if (!choosePrinter(parent, printer)) return;
    const QString error = paintDielinePages(printer, drawing, *way);
    if (!error.isEmpty()) model.platform().showMessage("错误", fromQt(error), MessageIcon::Error);
}

std::optional<PaperWay> askPaperWay(QWidget* parent, int tiledPages) {
    QMessageBox box(parent);
    box.setWindowTitle("打印刀模图");
    box.setIcon(QMessageBox::Question);
    box.setText("刀模图怎样打印？");
    if (tiledPages > 0)
        box.setInformativeText(
            QString("按 1:1 分页打印约需 %1 张 A4 纸，裁边拼贴后与实物等大。").arg(tiledPages));
    else
        box.setInformativeText("刀模图太大，无法按 1:1 分页打印。");
    QPushButton* tiled = box.addButton("按 1:1 分页打印", QMessageBox::AcceptRole);
    QPushButton* onePage = box.addButton("缩放到一页", QMessageBox::AcceptRole);
    box.addButton("取消", QMessageBox::RejectRole);
    // With tiling disabled the default moves to the one-page button, so Enter still has a usable
    // choice.
    tiled->setEnabled(tiledPages > 0);
    box.setDefaultButton(tiledPages > 0 ? tiled : onePage);
    box.exec();
    if (box.clickedButton() == tiled) return PaperWay::TrueSizeTiled;
    if (box.clickedButton() == onePage) return PaperWay::OnePage;
    // Reached by the cancel button and by closing the box with Esc.
    return std::nullopt;
}

QAction* dielinePrintAction(QWidget* window, MainWindow& model) {
    // Repeated calls return the same action, so a menu and a toolbar can share it. The window is
    // its parent and deletes it.
    if (auto* made = window->findChild<QAction*>(kActionName, Qt::FindDirectChildrenOnly))
        return made;
    auto* action = new QAction("打印刀模图…", window);
    action->setObjectName(kActionName);
    // The model is captured by reference and must outlive the action.
    QObject::connect(action, &QAction::triggered, window, [window, &model] {
        printDielineAsked(window, model, askPaperWay, askDielinePrinter);
    });
    return action;
}

}  // namespace tessavir::gui
