#pragma once
// The roll-up style menu: a group header with the list of styles under it. Its height is the
// model's (collapsed to the header, animated open by the model); the list scrolls natively.

#include <QFrame>
#include <QStringList>

class QLabel;
class QListWidget;

namespace tessavir::gui {

class StyleMenuWidget : public QFrame {
    Q_OBJECT

  public:
    static constexpr int kHeaderHeight = 25;

    explicit StyleMenuWidget(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    void setItems(const QStringList& items);
    void setSelected(int index);
    QListWidget* list() const { return list_; }
    QLabel* header() const { return header_; }

  signals:
    void headerClicked();
    void itemChosen(int index);
    // A key was released in the list (arrows, Enter, Esc): the menu is worked from the keyboard.
    void keyReleased();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void placeParts();

    QLabel* header_;
    QListWidget* list_;
};

}  // namespace tessavir::gui
