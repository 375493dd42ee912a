#include "gui/main_window_view.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include "core/shell/sheet_proof.h"
#include "gui/canvas_widget.h"
#include "gui/qt_text.h"
#include "gui/view_options.h"

namespace tessavir::gui {

MainWindowView::MainWindowView(MainWindow& model, ViewRegistry& registry, QWidget* parent)
    : QWidget(parent),
      model_(model),
      view_(new FormView(model, registry, viewOptionsFor(model), this)),
      exportDieline_(addShortcutAction("导出刀模图…", QKeySequence(Qt::CTRL | Qt::Key_E))),
      exportProof_(
          addShortcutAction("导出拼版图…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E))),
      printProof_(addShortcutAction("打印…", QKeySequence(Qt::CTRL | Qt::Key_P))) {
    setWindowTitle(toQt(model.form.title));
    connect(exportDieline_, &QAction::triggered, this,
            [this] { exportDielineAsked(this, model_, choosePath_); });
    connect(exportProof_, &QAction::triggered, this,
            [this] { exportProofAsked(this, model_, chooseProofPath_); });
    connect(printProof_, &QAction::triggered, this,
            [this] { printProofAsked(this, model_, choosePrinter_); });
    for (const char* name : {"画板1", "画板"}) offerContextMenu(view_->widgetOf(name));
    setFixedSize(view_->size());
    menuTimer_.setInterval(kMenuTimerPeriodMs);
    connect(&menuTimer_, &QTimer::timeout, this,
            [this] { view_->forward([this] { model_.timerTick("时钟1"); }); });
    connect(view_, &FormView::synced, this, &MainWindowView::followModel);
    if (auto* sheet = qobject_cast<CanvasWidget*>(view_->widgetOf("画板"))) {
        connect(sheet, &CanvasWidget::painted, this, [this] {
            if (painted_) return;
            painted_ = true;
            emit firstPainted();
        });
    }
    followModel();
}

QAction* MainWindowView::addShortcutAction(const QString& text, const QKeySequence& keys) {
    auto* action = new QAction(text, this);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    return action;
}

void MainWindowView::offerContextMenu(QWidget* canvas) {
    if (!canvas) return;
    canvas->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(canvas, &QWidget::customContextMenuRequested, this, [this, canvas](QPoint at) {
        QMenu menu(this);
        menu.addAction(exportDieline_);
        menu.addSeparator();
        menu.addAction(exportProof_);
        menu.addAction(printProof_);
        menu.exec(canvas->mapToGlobal(at));
    });
}

void MainWindowView::placeOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : width();
    move((screenWidth - width()) / 2, model_.form.top);
    recordPosition();
}

void MainWindowView::recordPosition() {
    // The model's pointer rectangle of the style menu is relative to the window's client area.
    const QPoint client = isVisible() ? mapToGlobal(QPoint(0, 0)) : pos();
    model_.form.left = client.x();
    model_.form.top = client.y();
}

void MainWindowView::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    recordPosition();
}

void MainWindowView::followModel() {
    const bool sheet = showsImposedSheet(model_);
    exportProof_->setEnabled(sheet);
    printProof_->setEnabled(sheet);
    // 时钟1 runs exactly while the model says so; a restart begins a full period.
    if (model_.menuTimerRunning && !menuTimer_.isActive()) menuTimer_.start();
    if (!model_.menuTimerRunning && menuTimer_.isActive()) menuTimer_.stop();
    if (model_.closed && !ended_) {
        ended_ = true;
        menuTimer_.stop();
        hide();
        emit ended();
    }
}

void MainWindowView::closeEvent(QCloseEvent* event) {
    if (!model_.closed) view_->forward([this] { model_.closeRequested(); });
    if (!model_.closed) {
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace tessavir::gui
