#include "core/box/dieline.h"

namespace tessavir {

Dieline buildDieline(BoxStyle style, const PixelSizes& px) {
    switch (style) {
        case BoxStyle::ReverseTuck:
        case BoxStyle::StraightTuck:
        case BoxStyle::TuckTopLockBottom:
            return buildTuckEndDieline(style, px);
        case BoxStyle::HangerBox:
        case BoxStyle::HandleBox:
        case BoxStyle::HandleLockBox:
            return buildHangerHandleDieline(style, px);
        default:
            return buildCartonFamilyDieline(style, px);
    }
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
                canvas.drawRoundRect(x0 + p.x1, y0 + p.y1, x0 + p.x2, y0 + p.y2, p.cornerW, p.cornerH);
                break;
        }
    }
}

void drawDieline(Canvas& canvas, DrawState& state, BoxStyle style, const BoxDimensions& dims) {
    state.px = computePixelSizes(dims, state.drawScale, state.drawZoom);
    drawDielineAt(canvas, buildDieline(style, state.px), state.originX, state.originY);
}

void drawDimensionMarks(Canvas& canvas, const DrawState& state, BoxStyle style) {
    switch (style) {
        case BoxStyle::ReverseTuck:
        case BoxStyle::StraightTuck:
        case BoxStyle::TuckTopLockBottom:
            drawTuckEndMarks(canvas, state, style);
            break;
        case BoxStyle::HangerBox:
        case BoxStyle::HandleBox:
        case BoxStyle::HandleLockBox:
            drawHangerHandleMarks(canvas, state, style);
            break;
        default:
            drawCartonFamilyMarks(canvas, state, style);
            break;
    }
}

}  // namespace tessavir
