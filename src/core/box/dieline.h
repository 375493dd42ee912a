#pragma once
// A dieline described once, as data in copy coordinates: pixel offsets from the copy's
// top-left reference (X0, Y0). Drawing places it; a turned or split copy of an imposition is the
// same data under a transform, never a second copy of the geometry.

#include <vector>

#include "core/box/box_style.h"
#include "core/box/canvas.h"
#include "core/box/draw_state.h"

namespace tessavir {

enum class PrimKind { Line, Arc, Ellipse, Rect, RoundRect };

struct DielinePrim {
    PrimKind kind = PrimKind::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;        // line ends, or the box of a closed shape or arc
    double sx = 0, sy = 0, ex = 0, ey = 0;        // arc: start and end points of the rays
    double cornerW = 0, cornerH = 0;              // rounded rectangle corners (pixels, unscaled)
};

struct Dieline {
    std::vector<DielinePrim> prims;  // in drawing order
    // x offsets of the panel columns from left to right (glue flap, panels 1 to 4): 0, P, P + L,
    // P + L + W, P + 2L + W, P + 2L + 2W. Empty for flats that have no such columns.
    std::vector<double> panelEdges;
    double width = 0;   // bounding box of the copy, from (0, 0)
    double height = 0;
};

// The geometry of one copy of the style with the given pixel sizes.
Dieline buildDieline(BoxStyle style, const PixelSizes& px);

// Draws the dieline upright with its reference at (originX, originY), in black.
void drawDielineAt(Canvas& canvas, const Dieline& dieline, float originX, float originY);

// The single-copy routine: recomputes the pixel sizes into the drawing state from the
// dimensions, then draws the style's dieline at the state's origin.
void drawDieline(Canvas& canvas, DrawState& state, BoxStyle style, const BoxDimensions& dims);

// Orange ticks and grey labels of the single-copy view, after the dieline.
void drawDimensionMarks(Canvas& canvas, const DrawState& state, BoxStyle style);

// Shorthand used by the dieline families to build their lists.
struct DielineBuilder {
    Dieline& d;
    void line(double x1, double y1, double x2, double y2) {
        d.prims.push_back({PrimKind::Line, x1, y1, x2, y2});
    }
    void arc(double x1, double y1, double x2, double y2, double sx, double sy, double ex, double ey) {
        d.prims.push_back({PrimKind::Arc, x1, y1, x2, y2, sx, sy, ex, ey});
    }
    void ellipse(double x1, double y1, double x2, double y2) {
        d.prims.push_back({PrimKind::Ellipse, x1, y1, x2, y2});
    }
    void rect(double x1, double y1, double x2, double y2) {
        d.prims.push_back({PrimKind::Rect, x1, y1, x2, y2});
    }
    void roundRect(double x1, double y1, double x2, double y2, double cw, double ch) {
        d.prims.push_back({PrimKind::RoundRect, x1, y1, x2, y2, 0, 0, 0, 0, cw, ch});
    }
};

// The families, one file each.
Dieline buildTuckEndDieline(BoxStyle style, const PixelSizes& px);      // styles 0-2
Dieline buildHangerHandleDieline(BoxStyle style, const PixelSizes& px); // styles 3-5
Dieline buildCartonFamilyDieline(BoxStyle style, const PixelSizes& px); // styles 6-12
void drawTuckEndMarks(Canvas& canvas, const DrawState& state, BoxStyle style);
void drawHangerHandleMarks(Canvas& canvas, const DrawState& state, BoxStyle style);
void drawCartonFamilyMarks(Canvas& canvas, const DrawState& state, BoxStyle style);

}  // namespace tessavir
