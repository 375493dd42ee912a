#include "gui/app_look.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include "core/box/canvas.h"
#include "gui/qt_text.h"
#include "gui/ui_font.h"

namespace tessavir::gui {

void applyLook(QApplication& app) {
    if (QStyle* fusion = QStyleFactory::create("Fusion")) QApplication::setStyle(fusion);
    QPalette palette = QApplication::style()->standardPalette();
    // The drawing area around the sheet is painted in the window colour, so both must agree.
    palette.setColor(QPalette::Window, toQColor(kWindowBackground));
    palette.setColor(QPalette::Button, toQColor(0xE8E8E8));
    palette.setColor(QPalette::Highlight, toQColor(0x3B6FB6));
    palette.setColor(QPalette::ToolTipBase, toQColor(0xFFFFE1));
    palette.setColor(QPalette::ToolTipText, toQColor(kBlack));
    QApplication::setPalette(palette);
    QApplication::setFont(uiFont());
    app.setApplicationName("Tessavir");
}

}  // namespace tessavir::gui
