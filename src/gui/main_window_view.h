#pragma once
// The main window on screen: the form view of the MainWindow model in a fixed-size top-level
// window, the style menu's auto-close timer, and the signal that ends the program.

#include <QTimer>
#include <QWidget>

#include "core/shell/main_window.h"
#include "gui/dieline_export.h"
#include "gui/form_view.h"
#include "gui/proof_export.h"

class QAction;

namespace tessavir::gui {

class MainWindowView : public QWidget {
    Q_OBJECT

  public:
    MainWindowView(MainWindow& model, ViewRegistry& registry, QWidget* parent = nullptr);

    FormView* view() const { return view_; }
    MainWindow& model() const { return model_; }
    const QTimer& menuTimer() const { return menuTimer_; }
    // Horizontally centred on the screen, at the model's vertical position.
    void placeOnScreen();
    // 导出刀模图… (Ctrl+E, and in the drawing area's context menu).
    QAction* exportDielineAction() const { return exportDieline_; }
    // Where the export asks for its file; the file dialog unless replaced.
    void setDielinePathChooser(DielinePathChooser choose) { choosePath_ = std::move(choose); }
    // 导出拼版图… (Ctrl+Shift+E) and 打印… (Ctrl+P): the proof of the imposed sheet, offered
    // while the canvas shows one; in the context menu too.
    QAction* exportProofAction() const { return exportProof_; }
    QAction* printProofAction() const { return printProof_; }
    void setProofPathChooser(ProofPathChooser choose) { chooseProofPath_ = std::move(choose); }
    void setPrinterChooser(PrinterChooser choose) { choosePrinter_ = std::move(choose); }

  signals:
    // The sheet canvas has been painted for the first time.
    void firstPainted();
    // The window has closed (title bar or the model's exit): the program ends.
    void ended();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    void followModel();
    void recordPosition();
    void offerContextMenu(QWidget* canvas);
    QAction* addShortcutAction(const QString& text, const QKeySequence& keys);

    MainWindow& model_;
    FormView* view_;
    QTimer menuTimer_;
    QAction* exportDieline_;
    QAction* exportProof_;
    QAction* printProof_;
    DielinePathChooser choosePath_ = askDielinePath;
    ProofPathChooser chooseProofPath_ = askProofPath;
    PrinterChooser choosePrinter_ = askPrinter;
    bool painted_ = false;
    bool ended_ = false;
};

}  // namespace tessavir::gui
