#pragma once
// The flat size of one copy and its fit into the 520 × 520 single-copy view.

#include "core/box/box_style.h"

namespace tessavir {

struct UnfoldedSize {
    double length = 0;  // 展开长: horizontal extent of the flat as drawn
    double width = 0;   // 展开宽: vertical extent
};

// The glue flap and the four panels side by side: the flat's length for the four-panel tubes.
// Terms are added left to right as the formulas are written.
inline double tubeLength(const BoxDimensions& d) {
    return d.glue + 2 * d.length + 2 * d.width;
}

// The formula of a computed style; for typed styles it returns the typed size.
UnfoldedSize computeUnfoldedSize(BoxStyle style, const BoxDimensions& d);

struct CanvasFit {
    float drawZoom = 1;
    float originX = 0;
    float originY = 0;
    bool drawable = false;  // false when the longer side is 0: nothing can be scaled to fit
};

// The longer side spans 420 pixels starting 50 pixels from the canvas edge; the shorter side is
// centred. A square flat takes the portrait rule.
CanvasFit fitToCanvas(double unfoldedLength, double unfoldedWidth, float drawScale);

}  // namespace tessavir
