#include "core/box/dieline.h"

#include <algorithm>
#include <cmath>

#include "core/box/style_descriptor.h"

namespace tessavir {

std::vector<KindStretch> kindsAlong(const DielinePrim& p) {
    std::vector<KindStretch> out;
    double at = 0;
    for (const KindStretch& s : p.stretches) {
        if (s.from > at) out.push_back({at, s.from, p.lineKind});
        out.push_back(s);
        at = s.to;
    }
    if (at < 1 || out.empty()) out.push_back({at, 1, p.lineKind});
    return out;
}

void DielineBuilder::creaseAlong(std::initializer_list<std::pair<double, double>> spans) {
    DielinePrim& p = d.prims.back();
    const bool across = std::fabs(p.x2 - p.x1) >= std::fabs(p.y2 - p.y1);
    const double start = across ? p.x1 : p.y1;
    const double length = (across ? p.x2 : p.y2) - start;
    if (length == 0) return;
    for (auto [a, b] : spans) {
        double from = std::clamp((a - start) / length, 0.0, 1.0);
        double to = std::clamp((b - start) / length, 0.0, 1.0);
        if (from > to) std::swap(from, to);
        if (to > from) p.stretches.push_back({from, to, LineKind::Crease});
    }
    std::sort(p.stretches.begin(), p.stretches.end(),
              [](const KindStretch& u, const KindStretch& v) { return u.from < v.from; });
}

Dieline buildDieline(BoxStyle style, const DielineSizes& sizes) {
    return describeStyle(style).dieline(style, sizes);
}

Dieline buildDieline(BoxStyle style, const PixelSizes& px) {
    return buildDieline(style, dielineSizesFromPixels(px));
}

void drawDielineAt(Canvas& canvas, const Dieline& dieline, float originX, float originY) {
    const double x0 = originX, y0 = originY;
    canvas.setPen(kBlack);
    for (const DielinePrim& p : dieline.prims) {
        switch (p.kind) {
            case PrimKind::Line:
                canvas.drawLine(x0 + p.x1, y0 + p.y1, x0 + p.x2, y0 + p.y2);
                break;
            case PrimKind::Arc:
                canvas.drawArc(x0 + p.x1, y0 + p.y1, x0 + p.x2, y0 + p.y2, x0 + p.sx, y0 + p.sy,
                               x0 + p.ex, y0 + p.ey);
                break;
            case PrimKind::Ellipse:
                canvas.drawEllipse(x0 + p.x1, y0 + p.y1, x0 + p.x2, y0 + p.y2);
                break;
            case PrimKind::Rect:
                canvas.drawRect(x0 + p.x1, y0 + p.y1, x0 + p.x2, y0 + p.y2);
                break;
            case PrimKind::RoundRect:
                canvas.drawRoundRect(x0 + p.x1, y0 + p.y1, x0 + p.x2, y0 + p.y2, p.cornerW,
                                     p.cornerH);
                break;
        }
    }
}

void drawDieline(Canvas& canvas, DrawState& state, BoxStyle style, const BoxDimensions& dims) {
    state.px = computePixelSizes(dims, state.drawScale, state.drawZoom);
    drawDielineAt(canvas, buildDieline(style, state.px), state.originX, state.originY);
}

MarkSpec dimensionMarks(BoxStyle style, const DielineSizes& sizes) {
    return describeStyle(style).marks(style, sizes);
}

void drawDimensionMarks(Canvas& canvas, const DrawState& state, BoxStyle style) {
    drawMarkSpec(canvas, state.originX, state.originY,
                 dimensionMarks(style, dielineSizesFromPixels(state.px)));
}

Dieline buildTuckEndDieline(BoxStyle style, const PixelSizes& px) {
    return buildTuckEndDieline(style, dielineSizesFromPixels(px));
}
Dieline buildHangerHandleDieline(BoxStyle style, const PixelSizes& px) {
    return buildHangerHandleDieline(style, dielineSizesFromPixels(px));
}
Dieline buildCartonFamilyDieline(BoxStyle style, const PixelSizes& px) {
    return buildCartonFamilyDieline(style, dielineSizesFromPixels(px));
}

void drawTuckEndMarks(Canvas& canvas, const DrawState& state, BoxStyle style) {
    drawMarkSpec(canvas, state.originX, state.originY,
                 tuckEndMarks(style, dielineSizesFromPixels(state.px)));
}
void drawHangerHandleMarks(Canvas& canvas, const DrawState& state, BoxStyle style) {
    drawMarkSpec(canvas, state.originX, state.originY,
                 hangerHandleMarks(style, dielineSizesFromPixels(state.px)));
}
void drawCartonFamilyMarks(Canvas& canvas, const DrawState& state, BoxStyle style) {
    drawMarkSpec(canvas, state.originX, state.originY,
                 cartonFamilyMarks(style, dielineSizesFromPixels(state.px)));
}

}  // namespace tessavir
