/*
 * Wraps a QTextBrowser that fills a top-level window and loads local files into it. Successful
 * showDocument calls reuse the window, but only the first sizes and places it, so a position the
 * user has chosen survives later ones.
 */
#include "gui/help_window.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "core/shell/window_placement.h"

namespace tessavir::gui {
namespace {

constexpr int kWidth = 820;
constexpr int kHeight = 640;
constexpr int kAssumedTitleBar = 32;

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser) {
    setWindowTitle("Tessavir 帮助");
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Created without a parent, the browser becomes this window's child here and is deleted with
    // it.
    layout->addWidget(browser_);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes it as its title bar does; Enter stays with the document (a focused link).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool HelpWindow::showDocument(const QString& path) {
    const QFileInfo file(path);
    // Checked before anything changes, so a failed call leaves the current document and window as
    // they were.
    if (!file.isFile() || !file.isReadable()) return false;
    // A relative path would give a relative URL, which the browser resolves against the document
    // already shown.
    browser_->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    const QString title = browser_->documentTitle();
    // Loading is synchronous, so this is the new document's title; an untitled document keeps the
    // previous one.
    if (!title.isEmpty()) setWindowTitle(title);
    if (!placed_) {
        placed_ = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            const WindowPlacement p =
                placeWindow(kWidth, kHeight, {area.left(), area.top(), area.width(), area.height()},
                            {0, kAssumedTitleBar, 0, 0});
            setGeometry(p.left, p.top, p.width, p.height);
        } else {
            // With no screen to measure, only the size is set, and placement is not tried again.
            resize(kWidth, kHeight);
        }
    }
    show();
    raise();
    activateWindow();
    return true;
}

}  // namespace tessavir::gui
