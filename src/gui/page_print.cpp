#include "gui/page_print.h"

#include <QPainter>
#include <QPrinter>

#include "gui/page_painter.h"

namespace tessavir::gui {

bool printPage(QPrinter& printer,
               const std::function<PagePicture(double widthMm, double heightMm)>& layOut) {
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    const PagePicture page = layOut(area.width(), area.height());
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    paintPage(painter, page, printer.resolution() / 25.4);
    return painter.end();
}

}  // namespace tessavir::gui
