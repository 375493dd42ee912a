#include "core/fitting/frame_clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/fitting/imposition_frame.h"

namespace tessavir {
namespace {

// The frame's lines are two pixels wide: the top one covers rows 54 and 55, the right one the
// columns 659 and 660.
constexpr int kInsideTop = 56;
constexpr int kInsideRight = 659;  // exclusive

// Liang-Barsky: narrows [t0, t1] of the segment p(t) = start + t·delta to where p ≥ low and
// p ≤ high. False when nothing is left.
bool narrow(double start, double delta, double low, double high, double& t0, double& t1) {
    for (const auto& [p, q] : {std::pair{-delta, start - low}, std::pair{delta, high - start}}) {
        if (p == 0) {
            if (q < 0) return false;
            continue;
        }
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return t0 <= t1;
}

bool insideFrame(double x, double y) {
    return x >= kFrameLeft && x <= kFrameRight && y >= kFrameTop && y <= kFrameBottom;
}

}  // namespace

void drawLineInFrame(Canvas& canvas, double x1, double y1, double x2, double y2) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    if (!narrow(x1, dx, kFrameLeft, kFrameRight, t0, t1)) return;
    if (!narrow(y1, dy, kFrameTop, kFrameBottom, t0, t1)) return;
    canvas.drawLine(x1 + t0 * dx, y1 + t0 * dy, x1 + t1 * dx, y1 + t1 * dy);
}

void drawRectInFrame(Canvas& canvas, double x1, double y1, double x2, double y2) {
    if (insideFrame(x1, y1) && insideFrame(x2, y2)) {
        canvas.drawRect(x1, y1, x2, y2);
        return;
    }
    drawLineInFrame(canvas, x1, y1, x2, y1);
    drawLineInFrame(canvas, x2, y1, x2, y2);
    drawLineInFrame(canvas, x2, y2, x1, y2);
    drawLineInFrame(canvas, x1, y2, x1, y1);
}

PixelArea frameInside() {
    const int left = static_cast<int>(kFrameLeft);
    const int bottom = static_cast<int>(kFrameBottom);
    return {left, kInsideTop, kInsideRight - left, bottom + 1 - kInsideTop};
}

}  // namespace tessavir
