#pragma once
// The help window: the program's HTML help shown inside the program, so that help works on a
// desktop without any handler for HTML files. Links inside the document are followed in the
// window; links to the web open in the desktop's browser.

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace tessavir::gui {

class HelpWindow : public QWidget {
    Q_OBJECT

  public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the document in the window and brings the window to the front; false when the file
    // cannot be read.
    bool showDocument(const QString& path);
    QTextBrowser* browser() const { return browser_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QTextBrowser* browser_;
    bool placed_ = false;
};

}  // namespace tessavir::gui
