/*
 * Lays a header over a list and turns mouse and key input on both into signals. The widget does
 * not open or close itself: a header click or Esc only emits headerClicked, and whoever sets its
 * height decides what follows. Each resize goes through placeParts, which shares the height
 * between the two parts. The setters do nothing when the value is already shown, so they can be
 * called repeatedly.
 */
#include "gui/style_menu_widget.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <algorithm>

namespace tessavir::gui {

StyleMenuWidget::StyleMenuWidget(QWidget* parent)
    : QFrame(parent), header_(new QLabel(this)), list_(new QListWidget(this)) {
    setObjectName("styleMenu");
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    header_->setObjectName("styleMenuHeader");
    header_->setTextFormat(Qt::PlainText);
    header_->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    header_->setIndent(8);
    // Mouse and key events go to the label and the list, not to this frame, so both are watched
    // through eventFilter.
    header_->installEventFilter(this);
    list_->setObjectName("styleMenuList");
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setUniformItemSizes(true);
    list_->installEventFilter(this);
    setStyleSheet(
        "#styleMenuHeader { color: white; font-weight: bold;"
        "  background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #3b6fb6, stop:1 #8fb2e3); }"
        "#styleMenuList { border: 1px solid #8fb2e3; border-top: none; background: #f4f8fd;"
        "  padding: 4px; }"
        "#styleMenuList::item { height: 30px; color: #1b3a66; }"
        "#styleMenuList::item:hover { background: #dce8f8; }"
        "#styleMenuList::item:selected { background: #3b6fb6; color: white; }");
    // itemClicked comes from the mouse only, so setSelected does not echo back as a choice.
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit itemChosen(list_->row(item)); });
    placeParts();
}

void StyleMenuWidget::setCaption(const QString& caption) {
    if (header_->text() != caption) header_->setText(caption);
}

void StyleMenuWidget::setItems(const QStringList& items) {
    QStringList current;
    for (int i = 0; i < list_->count(); ++i) current << list_->item(i)->text();
    // Refilling would lose the current row and the scroll position, so an equal list is left
    // alone. After a real change the selection has to be set again.
    if (current == items) return;
    list_->clear();
    list_->addItems(items);
}

void StyleMenuWidget::setSelected(int index) {
    if (list_->currentRow() == index) return;
    if (index < 0 || index >= list_->count()) {
        // Both are needed: the first removes the highlight, the second the current row, which
        // Enter would otherwise still choose.
        list_->clearSelection();
        list_->setCurrentRow(-1);
        return;
    }
    list_->setCurrentRow(index);
}

void StyleMenuWidget::placeParts() {
    // A height of 200 gives the header 25 and the list 175; at 10 the header shrinks to 10 and the
    // list is hidden.
    header_->setGeometry(0, 0, width(), std::min(height(), kHeaderHeight));
    const int listHeight = height() - kHeaderHeight;
    list_->setVisible(listHeight > 0);
    if (listHeight > 0) list_->setGeometry(0, kHeaderHeight, width(), listHeight);
}

void StyleMenuWidget::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    placeParts();
}

bool StyleMenuWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == header_ && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        emit headerClicked();
        return true;
    }
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Without a current row, Enter goes on to the list's own handling.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && list_->currentRow() >= 0) {
            emit itemChosen(list_->currentRow());
            return true;
        }
        // Esc closes the menu as a click on its header does.
        if (key == Qt::Key_Escape) {
            emit headerClicked();
            return true;
        }
    }
    // A held arrow key reports once, when it is let go. The event still reaches the list.
    if (watched == list_ && event->type() == QEvent::KeyRelease &&
        !static_cast<QKeyEvent*>(event)->isAutoRepeat())
        emit keyReleased();
    return QFrame::eventFilter(watched, event);
}

}  // namespace tessavir::gui
