#include "core/box/unfolded_size.h"

#include "core/box/style_descriptor.h"
#include "core/common/numbers.h"

namespace tessavir {

UnfoldedSize computeUnfoldedSize(BoxStyle style, const BoxDimensions& d) {
    const StyleDescriptor& s = describeStyle(style);
    if (s.unfolded == nullptr) return {d.unfoldedLength, d.unfoldedWidth};
    return s.unfolded(d);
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
