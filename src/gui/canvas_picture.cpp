#include "gui/canvas_picture.h"

#include <QBuffer>
#include <QPainter>

#include "gui/canvas_painter.h"
#include "gui/qt_text.h"

namespace tessavir::gui {

QImage canvasPicture(const Canvas& area, QSize size, const Canvas& inner) {
    QImage image(size, QImage::Format_RGB32);
    // The platform's window colour, which a window shows where its canvas paints no background.
    const QColor window = toQColor(kWindowBackground);
    QPainter painter(&image);
    paintCanvas(painter, area, size, window);
    // Only the part of the inner canvas that its window shows (the sheet is cut off at the frame).
    const PixelArea shown = shownPartOf(inner);
    if (inner.visible && shown.width > 0 && shown.height > 0) {
        painter.setClipRect(shown.left, shown.top, shown.width, shown.height);
        painter.translate(inner.left, inner.top);
        paintCanvas(painter, inner, QSize(inner.width, inner.height), window);
    }
    return image;
}

QByteArray pngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") ? bytes : QByteArray();
}

}  // namespace tessavir::gui
