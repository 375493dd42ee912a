#include "gui/canvas_widget.h"

#include <QPaintEvent>
#include <QPainter>

#include "gui/canvas_painter.h"

namespace tessavir::gui {

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted by paintCanvas.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasWidget::setCanvas(const Canvas* canvas) {
    canvas_ = canvas;
    everPainted_ = false;
    update();
}

void CanvasWidget::refresh() {
    if (!everPainted_ || (canvas_ && canvas_->revision() != paintedRevision_)) update();
}

void CanvasWidget::setPlacement(QPoint origin, QSize canvasSize) {
    if (origin == origin_ && canvasSize == canvasSize_) return;
    origin_ = origin;
    canvasSize_ = canvasSize;
    update();
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    const QColor windowColour = palette().color(QPalette::Window);
    if (canvas_) {
        painter.translate(origin_);
        paintCanvas(painter, *canvas_, canvasSize_.isValid() ? canvasSize_ : size(), windowColour);
        paintedRevision_ = canvas_->revision();
    } else {
        painter.fillRect(rect(), windowColour);
    }
    everPainted_ = true;
    emit painted();
}

}  // namespace tessavir::gui
