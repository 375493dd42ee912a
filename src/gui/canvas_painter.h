#pragma once
// Paints a canvas's display list the way the platform's drawing calls place pixels, so that
// what the core records is exactly what the user sees.
//
// Conventions (those of the Windows GDI, for which the drawings were laid out):
// - no antialiasing on shapes;
// - a one-pixel line covers its start point but not its end point; wider pens have round ends;
// - a rectangle, ellipse, rounded rectangle or arc box from (x1, y1) to (x2, y2) covers the
//   pixels x1..x2-1 and y1..y2-1, outline included; corners may come in any order;
// - text has its top-left corner at the point, the font size is in points at 96 dpi, the angle
//   in tenths of a degree counter-clockwise; text is drawn without a background.

#include <QColor>
#include <QFont>
#include <QSize>

#include "core/box/canvas.h"

class QPainter;

namespace tessavir::gui {

// Fills `area` with the canvas background (the window colour stands for the platform's default
// background) and paints every operation.
void paintCanvas(QPainter& painter, const Canvas& canvas, QSize area,
                 const QColor& windowBackground);

// The font of the last text painted, kept across operations: texts mostly share one size.
struct TextFont {
    int points = -1;
    QFont font;
    int ascent = 0;
};

// Paints one operation; the painter's render hints are left to the caller.
void paintCanvasOp(QPainter& painter, const CanvasOp& op, QSize area, TextFont& font);

}  // namespace tessavir::gui
