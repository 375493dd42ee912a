#include "gui/figure_raster.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace tessavir::gui {
namespace {

struct Span {
    int left = 0, right = -1;  // inclusive
};

using SpanOfRow = std::function<Span(int y)>;

// The pixels of one row of a convex figure whose edge at the row's centre lies `dx` either
// side of `cx`; never empty, so that thin figures stay connected.
Span spanAround(double cx, double dx) {
    Span s{static_cast<int>(std::ceil(cx - dx - 0.5)), static_cast<int>(std::floor(cx + dx - 0.5))};
    if (s.left > s.right)
        s = {static_cast<int>(std::ceil(cx - 1)), static_cast<int>(std::floor(cx))};
    return s;
}

// Half the width at row y of the ellipse inscribed in [x1, x2) × [y1, y2) (row centres).
double ellipseHalfWidth(double a, double b, double cy, int y) {
    const double t = (y + 0.5 - cy) / b;
    return a * std::sqrt(std::max(0.0, 1 - t * t));
}

struct Outline {
    Span left, right;  // the outline runs; the interior lies between them
};

Outline outlineOfRow(const FigureBox& box, const SpanOfRow& spanOf, int y) {
    const Span here = spanOf(y);
    int leftEnd = here.left, rightStart = here.right;
    // Each run reaches towards the narrower neighbouring row, so that steps stay joined; a
    // row with no neighbour on one side (top or bottom) is outline all along.
    for (int n : {y - 1, y + 1}) {
        if (n < box.y1 || n >= box.y2) {
            leftEnd = here.right;
            rightStart = here.left;
            continue;
        }
        const Span next = spanOf(n);
        leftEnd = std::max(leftEnd, next.left - 1);
        rightStart = std::min(rightStart, next.right + 1);
    }
    leftEnd = std::min(leftEnd, here.right);
    rightStart = std::max(rightStart, here.left);
    return {{here.left, leftEnd}, {rightStart, here.right}};
}

Span clipped(Span s, const QRect& clip) {
    return {std::max(s.left, clip.left()), std::min(s.right, clip.right())};
}

void fillRun(QPainter& p, Span s, int y, const QColor& colour, const QRect& clip) {
    s = clipped(s, clip);
    if (s.left <= s.right) p.fillRect(QRect(s.left, y, s.right - s.left + 1, 1), colour);
}

void paintFigure(QPainter& p, const FigureBox& box, const SpanOfRow& spanOf, const QColor& pen,
                 const QColor& brush, const QRect& clip) {
    const int first = std::max(box.y1, clip.top()), last = std::min(box.y2 - 1, clip.bottom());
    for (int y = first; y <= last; ++y) {
        const Outline o = outlineOfRow(box, spanOf, y);
        if (brush.isValid()) fillRun(p, {o.left.right + 1, o.right.left - 1}, y, brush, clip);
        fillRun(p, o.left, y, pen, clip);
        fillRun(p, o.right, y, pen, clip);
    }
}

double degreesOf(double dx, double dyUp) {
    const double d = std::atan2(dyUp, dx) * 180.0 / std::numbers::pi;
    return d < 0 ? d + 360 : d;
}

}  // namespace

void paintEllipseFigure(QPainter& painter, const FigureBox& box, const QColor& pen,
                        const QColor& brush, const QRect& clip) {
    const double cx = (box.x1 + box.x2) / 2.0, cy = (box.y1 + box.y2) / 2.0;
    const double a = (box.x2 - box.x1) / 2.0, b = (box.y2 - box.y1) / 2.0;
    paintFigure(
        painter, box, [&](int y) { return spanAround(cx, ellipseHalfWidth(a, b, cy, y)); }, pen,
        brush, clip);
}

void paintRoundRectFigure(QPainter& painter, const FigureBox& box, int cornerWidth,
                          int cornerHeight, const QColor& pen, const QColor& brush,
                          const QRect& clip) {
    const double rx = std::clamp(std::abs(cornerWidth), 0, box.x2 - box.x1) / 2.0;
    const double ry = std::clamp(std::abs(cornerHeight), 0, box.y2 - box.y1) / 2.0;
    const double cx = (box.x1 + box.x2) / 2.0;
    const double straightHalf = (box.x2 - box.x1) / 2.0 - rx;
    paintFigure(
        painter, box,
        [&](int y) {
            const double yc = y + 0.5;
            double corner = rx;  // how far the corner ellipse reaches in this row
            if (ry > 0 && yc < box.y1 + ry) {
                corner = ellipseHalfWidth(rx, ry, box.y1 + ry, y);
            } else if (ry > 0 && yc > box.y2 - ry) {
                corner = ellipseHalfWidth(rx, ry, box.y2 - ry, y);
            }
            return spanAround(cx, straightHalf + corner);
        },
        pen, brush, clip);
}

void paintArcFigure(QPainter& painter, const FigureBox& box, int startX, int startY, int endX,
                    int endY, const QColor& pen, const QRect& clip) {
    const double cx = (box.x1 + box.x2) / 2.0, cy = (box.y1 + box.y2) / 2.0;
    const double a = (box.x2 - box.x1) / 2.0, b = (box.y2 - box.y1) / 2.0;
    const double start = degreesOf(startX - cx, cy - startY);
    double span = degreesOf(endX - cx, cy - endY) - start;
    if (span <= 0) span += 360;
    auto onArc = [&](int x, int y) {
        double d = degreesOf(x + 0.5 - cx, cy - (y + 0.5)) - start;
        if (d < 0) d += 360;
        return d <= span;
    };
    const SpanOfRow spanOf = [&](int y) { return spanAround(cx, ellipseHalfWidth(a, b, cy, y)); };
    QPolygon points;
    const int first = std::max(box.y1, clip.top()), last = std::min(box.y2 - 1, clip.bottom());
    for (int y = first; y <= last; ++y) {
        const Outline o = outlineOfRow(box, spanOf, y);
        for (Span run : {o.left, o.right}) {
            run = clipped(run, clip);
            for (int x = run.left; x <= run.right; ++x)
                if (onArc(x, y)) points << QPoint(x, y);
        }
    }
    if (points.isEmpty()) return;
    // Each pixel once, even where the two runs of a row overlap.
    std::sort(points.begin(), points.end(),
              [](QPoint l, QPoint r) { return l.y() != r.y() ? l.y() < r.y() : l.x() < r.x(); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    for (qsizetype i = 0; i < points.size();) {
        qsizetype j = i + 1;
        while (j < points.size() && points[j].y() == points[i].y() &&
               points[j].x() == points[j - 1].x() + 1)
            ++j;
        painter.fillRect(QRect(points[i].x(), points[i].y(), static_cast<int>(j - i), 1), pen);
        i = j;
    }
}

}  // namespace tessavir::gui
