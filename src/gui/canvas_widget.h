#pragma once
// Shows one Canvas of a window model: paints its display list, nothing more.

#include <QWidget>
#include <cstdint>

#include "core/box/canvas.h"

namespace tessavir::gui {

class CanvasWidget : public QWidget {
    Q_OBJECT

  public:
    explicit CanvasWidget(QWidget* parent = nullptr);

    // The canvas shown; null shows the window background only.
    void setCanvas(const Canvas* canvas);
    const Canvas* canvas() const { return canvas_; }
    // Schedules a repaint when the canvas changed since it was last painted.
    void refresh();
    // Where the canvas's origin lies in the widget and how large the canvas is, when the widget
    // shows only a part of it; by default the canvas fills the widget.
    void setPlacement(QPoint origin, QSize canvasSize);

  signals:
    void painted();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const Canvas* canvas_ = nullptr;
    QPoint origin_;
    QSize canvasSize_;  // invalid: the widget's own size
    std::uint64_t paintedRevision_ = 0;
    bool everPainted_ = false;
};

}  // namespace tessavir::gui
