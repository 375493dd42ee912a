#include "core/box/unfolded_size.h"

#include "core/common/numbers.h"

namespace tessavir {

UnfoldedSize computeUnfoldedSize(BoxStyle style, const BoxDimensions& d) {
    // Terms are added left to right as the formulas are written.
    const double tube = d.glue + 2 * d.length + 2 * d.width;
    switch (style) {
        case BoxStyle::ReverseTuck:
        case BoxStyle::StraightTuck:
            return {tube, 2 * d.tuck + 2 * d.width + d.height};
        case BoxStyle::TuckTopLockBottom:
        case BoxStyle::HandleLockBox:
            return {tube, d.tuck + d.width + d.height + d.bottom};
        case BoxStyle::HangerBox: {
            // The hanger must at least cover the tuck and lid; a tie keeps the typed height.
            const double lid = d.tuck + d.width;
            const double top = greaterOrEqual(d.lock, lid) ? d.lock : lid;
            return {tube, top + d.height + d.bottom};
        }
        case BoxStyle::HandleBox:
        case BoxStyle::PaperBag:
            return {tube, d.lock + d.height + d.bottom};
        case BoxStyle::Carton:
            return {tube, d.width + d.height};
        case BoxStyle::TissueBox:
            return {2 * d.lock + d.length, 2 * d.width + 2 * d.height + d.glue};
        default:
            return {d.unfoldedLength, d.unfoldedWidth};
    }
}

CanvasFit fitToCanvas(double lu, double wu, float drawScale) {
    const double s = drawScale;
    CanvasFit fit;
    const bool landscape = greater(lu, wu);
    const double longer = landscape ? lu : wu;
    if (longer == 0.0 || s == 0.0) return fit;
    fit.drawable = true;
    fit.drawZoom = toFloat(420.0 / longer / s);
    const double k = fit.drawZoom;
    if (landscape) {
        fit.originX = 50;
        fit.originY = toFloat((520.0 - wu * s * k) / 2.0);
    } else {
        fit.originX = toFloat((520.0 - lu * s * k) / 2.0);
        fit.originY = 50;
    }
    return fit;
}

}  // namespace tessavir
