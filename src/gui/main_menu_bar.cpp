#include "gui/main_menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

#include "core/shell/main_window.h"
#include "gui/form_view.h"

namespace tessavir::gui {
namespace {

// Right of the four menus, within the window's narrowest content.
constexpr int kStatusWidth = 640;

}  // namespace

MainMenuBar::MainMenuBar(MainWindow& model, FormView* view, QWidget* parent)
    : QMenuBar(parent), model_(model), status_(new QLabel(this)) {
    QMenu* menu = nullptr;
    for (const MenuEntry& entry : mainMenuEntries()) {
        const QString title = QString::fromUtf8(entry.menu);
        if (!menu || menu->title() != title) menu = addMenu(title);
        QAction* action = menu->addAction(QString::fromUtf8(entry.text));
        // The jobs opened last are filled in by whoever keeps them, each time it opens.
        if (entry.command == MenuCommand::RecentJobs) action->setMenu(new QMenu(menu));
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
    // The status line takes the bar's free room, so that it costs the window no height; the bar
    // sizes its corner once, so the room is given now.
    status_->setContentsMargins(0, 0, 8, 0);
    status_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    status_->setFixedWidth(kStatusWidth);
    setCornerWidget(status_, Qt::TopRightCorner);
    followModel();
    qApp->installEventFilter(this);
}

// An edit box claims Ctrl+E and the like for its own editing; in this window the menu's
// shortcuts come first, wherever the focus is.
bool MainMenuBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != window())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (const auto& [command, action] : actions_) {
        if (action->shortcut().isEmpty() || action->shortcut() != pressed) continue;
        event->ignore();
        return true;
    }
    return false;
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
    status_text_ = text;
    // A long path keeps its start and its file name; the whole of it is in the tip.
    const int room = status_->contentsRect().width();
    status_->setText(status_->fontMetrics().elidedText(text, Qt::ElideMiddle, room));
    status_->setToolTip(text);
}

QString MainMenuBar::status() const {
    return status_text_;
}

}  // namespace tessavir::gui
