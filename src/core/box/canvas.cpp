#include "core/box/canvas.h"

#include <algorithm>
#include <cmath>

namespace tessavir {

PixelArea shownPartOf(const Canvas& canvas) {
    // In 64 bits: a canvas may be placed far out and be very large.
    long long left = canvas.left, top = canvas.top;
    long long right = left + std::max(canvas.width, 0);
    long long bottom = top + std::max(canvas.height, 0);
    if (canvas.shownArea) {
        const PixelArea& a = *canvas.shownArea;
        left = std::max<long long>(left, a.left);
        top = std::max<long long>(top, a.top);
        right = std::min(right, a.left + static_cast<long long>(std::max(a.width, 0)));
        bottom = std::min(bottom, a.top + static_cast<long long>(std::max(a.height, 0)));
    }
    if (right <= left || bottom <= top) return {canvas.left, canvas.top, 0, 0};
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
            static_cast<int>(bottom - top)};
}

int toPixel(double v) {
    if (std::isnan(v)) return 0;
    constexpr double kLimit = 1e9;  // far beyond any screen, well inside int
    if (v > kLimit) v = kLimit;
    if (v < -kLimit) v = -kLimit;
    return static_cast<int>(v);  // truncates toward zero
}

CanvasOp& Canvas::add(OpKind kind, double x1, double y1, double x2, double y2) {
    CanvasOp& op = ops_.emplace_back();
    op.kind = kind;
    op.x1 = toPixel(x1);
    op.y1 = toPixel(y1);
    op.x2 = toPixel(x2);
    op.y2 = toPixel(y2);
    op.pen = pen_;
    op.penWidth = penWidth_;
    op.brush = brush_;
    ++revision_;
    return op;
}

void Canvas::drawLine(double x1, double y1, double x2, double y2) {
    add(OpKind::Line, x1, y1, x2, y2);
}

void Canvas::drawRect(double x1, double y1, double x2, double y2) {
    add(OpKind::Rect, x1, y1, x2, y2);
}

void Canvas::fillRect(double x1, double y1, double x2, double y2) {
    add(OpKind::FillRect, x1, y1, x2, y2);
}

void Canvas::drawEllipse(double x1, double y1, double x2, double y2) {
    add(OpKind::Ellipse, x1, y1, x2, y2);
}

void Canvas::drawRoundRect(double x1, double y1, double x2, double y2, double cornerW,
                           double cornerH) {
    CanvasOp& op = add(OpKind::RoundRect, x1, y1, x2, y2);
    op.cornerW = toPixel(cornerW);
    op.cornerH = toPixel(cornerH);
}

void Canvas::drawArc(double x1, double y1, double x2, double y2, double sx, double sy, double ex,
                     double ey) {
    CanvasOp& op = add(OpKind::Arc, x1, y1, x2, y2);
    op.startX = toPixel(sx);
    op.startY = toPixel(sy);
    op.endX = toPixel(ex);
    op.endY = toPixel(ey);
}

void Canvas::writeText(double x, double y, const std::string& text) {
    CanvasOp& op = add(OpKind::Text, x, y, x, y);
    op.text = text;
    op.pen = textColor_;
    op.fontSize = fontSize_;
    op.angle = angle_;
}

}  // namespace tessavir
