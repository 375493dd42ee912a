#include "gui/main_menu_bar.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include "core/shell/main_window.h"
#include "gui/form_view.h"

namespace tessavir::gui {

MainMenuBar::MainMenuBar(MainWindow& model, FormView* view, QWidget* parent)
    : QMenuBar(parent), model_(model), status_(new QLabel(this)) {
    QMenu* menu = nullptr;
    for (const MenuEntry& entry : mainMenuEntries()) {
        const QString title = QString::fromUtf8(entry.menu);
        if (!menu || menu->title() != title) menu = addMenu(title);
        QAction* action = menu->addAction(QString::fromUtf8(entry.text));
        if (*entry.shortcut)
            action->setShortcut(QKeySequence::fromString(QString::fromUtf8(entry.shortcut),
                                                         QKeySequence::PortableText));
        action->setShortcutContext(Qt::WindowShortcut);
        // The window holds the action too: its shortcut works wherever the window has the focus.
        parent->addAction(action);
        if (entry.separatorAfter) menu->addSeparator();
        actions_.emplace_back(entry.command, action);
        if (menuCommandNeedsDialogs(entry.command)) continue;
        connect(action, &QAction::triggered, this, [this, view, &entry] {
            view->forward([this, &entry] { runMenuEntry(model_, entry); });
        });
    }
    // The status line takes the bar's free room, so that it costs the window no height.
    status_->setContentsMargins(0, 0, 8, 0);
    setCornerWidget(status_, Qt::TopRightCorner);
    followModel();
}

QAction* MainMenuBar::action(MenuCommand command) const {
    for (const auto& [c, action] : actions_)
        if (c == command) return action;
    return nullptr;
}

void MainMenuBar::followModel() {
    for (const auto& [command, action] : actions_)
        action->setEnabled(menuCommandOffered(model_, command));
}

void MainMenuBar::showStatus(const QString& text) {
    status_->setText(text);
    status_->setToolTip(text);
}

QString MainMenuBar::status() const {
    return status_->text();
}

}  // namespace tessavir::gui
