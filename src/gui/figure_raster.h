#pragma once
// Pixel-exact ellipses, rounded rectangles and arcs. Qt's aliased curves stray a pixel beyond
// their box and differ between ellipses and arcs; these follow one rule instead: a figure in
// the box [x1, x2) × [y1, y2) covers the pixels whose centres lie inside it, its outline is
// the outermost pixels of each row (joined to the next row), and an arc is the part of the
// outline whose pixel centres lie on the arc's side of its two rays.

#include <QColor>
#include <QRect>

class QPainter;

namespace tessavir::gui {

struct FigureBox {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // normalised: x1 < x2, y1 < y2
};

// Outlined with `pen` and filled with `brush`; only rows and columns inside `clip` are painted.
void paintEllipseFigure(QPainter& painter, const FigureBox& box, const QColor& pen,
                        const QColor& brush, const QRect& clip);
void paintRoundRectFigure(QPainter& painter, const FigureBox& box, int cornerWidth,
                          int cornerHeight, const QColor& pen, const QColor& brush,
                          const QRect& clip);
// Counter-clockwise on screen from the ray through (startX, startY) to the ray through
// (endX, endY); equal rays give the whole ellipse.
void paintArcFigure(QPainter& painter, const FigureBox& box, int startX, int startY, int endX,
                    int endY, const QColor& pen, const QRect& clip);

}  // namespace tessavir::gui
