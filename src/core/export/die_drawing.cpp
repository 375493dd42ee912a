#include "core/export/die_drawing.h"

#include <cmath>
#include <numbers>

#include "core/export/die_cleanup.h"
#include "core/export/die_labels.h"
#include "core/export/drawing_bounds.h"
#include "core/export/ellipse_arcs.h"

namespace tessavir {
namespace {

constexpr double kRadians = std::numbers::pi / 180;
// How far the arcs that stand for an ellipse may stray from it: far below what a bent rule holds.
constexpr double kEllipseTolerance = 0.01;

struct Box {
    double x1, y1, x2, y2;  // left < right, top < bottom
    double cx() const { return (x1 + x2) / 2; }
    double cy() const { return (y1 + y2) / 2; }
};

Box boxOf(const DielinePrim& p) {
    return {std::fmin(p.x1, p.x2), std::fmin(p.y1, p.y2), std::fmax(p.x1, p.x2),
            std::fmax(p.y1, p.y2)};
}

double paperRadians(double cx, double cy, double x, double y) {
    return std::atan2(cy - y, x - cx);
}

class DrawingBuilder {
  public:
    explicit DrawingBuilder(DieDrawing& out) : out_(out) {}

    void add(const DielinePrim& p) {
        switch (p.kind) {
            case PrimKind::Line:
                addLine(p);
                break;
            case PrimKind::Arc:
                addArc(p);
                break;
            case PrimKind::Ellipse: {
                const Box b = boxOf(p);
                addEllipseArc(b, (b.x2 - b.x1) / 2, (b.y2 - b.y1) / 2, 0, 2 * std::numbers::pi,
                              p.lineKind);
                noteHole(b, true);
                break;
            }
            case PrimKind::Rect:
                addRoundRect(boxOf(p), 0, 0, p.lineKind);
                noteHole(boxOf(p), false);
                break;
            case PrimKind::RoundRect: {
                // The corner sizes are those of the corner ellipses, at most the box's.
                const Box b = boxOf(p);
                addRoundRect(b, std::fmin(std::fabs(p.cornerW), b.x2 - b.x1) / 2,
                             std::fmin(std::fabs(p.cornerH), b.y2 - b.y1) / 2, p.lineKind);
                noteHole(b, false);
                break;
            }
        }
    }

    const std::vector<DieHole>& holes() const { return holes_; }

  private:
    void addLine(const DielinePrim& p) {
        auto at = [&](double t) {
            return DiePoint{p.x1 + (p.x2 - p.x1) * t, p.y1 + (p.y2 - p.y1) * t};
        };
        for (const KindStretch& s : kindsAlong(p))
            out_.lines.push_back({s.kind, at(s.from), at(s.to)});
    }

    void addArc(const DielinePrim& p) {
        // The arc runs counter-clockwise on screen from the ray through the start point to the
        // ray through the end point; equal rays give the whole ellipse.
        const Box b = boxOf(p);
        const double rx = (b.x2 - b.x1) / 2, ry = (b.y2 - b.y1) / 2;
        double from = paperRadians(b.cx(), b.cy(), p.sx, p.sy);
        double to = paperRadians(b.cx(), b.cy(), p.ex, p.ey);
        if (!isCircle(rx, ry)) {
            // On an ellipse a ray's angle and the parameter of the point it meets differ.
            from = std::atan2(rx * std::sin(from), ry * std::cos(from));
            to = std::atan2(rx * std::sin(to), ry * std::cos(to));
        }
        while (to <= from) to += 2 * std::numbers::pi;
        addEllipseArc(b, rx, ry, from, to, p.lineKind);
    }

    void addEllipseArc(const Box& b, double rx, double ry, double from, double to, LineKind kind) {
        for (const DieArc& a :
             arcsAlongEllipse({b.cx(), b.cy()}, rx, ry, from, to, kind, kEllipseTolerance))
            out_.arcs.push_back(a);
    }

    // Sides and corners of a rectangle whose corners are quarter ellipses of radii rx, ry.
    void addRoundRect(const Box& b, double rx, double ry, LineKind kind) {
        out_.lines.push_back({kind, {b.x1 + rx, b.y1}, {b.x2 - rx, b.y1}});
        out_.lines.push_back({kind, {b.x2, b.y1 + ry}, {b.x2, b.y2 - ry}});
        out_.lines.push_back({kind, {b.x2 - rx, b.y2}, {b.x1 + rx, b.y2}});
        out_.lines.push_back({kind, {b.x1, b.y2 - ry}, {b.x1, b.y1 + ry}});
        const double quarter = std::numbers::pi / 2;
        const Box corners[4] = {{b.x2 - 2 * rx, b.y1, b.x2, b.y1 + 2 * ry},
                                {b.x1, b.y1, b.x1 + 2 * rx, b.y1 + 2 * ry},
                                {b.x1, b.y2 - 2 * ry, b.x1 + 2 * rx, b.y2},
                                {b.x2 - 2 * rx, b.y2 - 2 * ry, b.x2, b.y2}};
        for (int i = 0; i < 4; ++i)
            addEllipseArc(corners[i], rx, ry, quarter * i, quarter * (i + 1), kind);
    }

    // A closed shape other than the flat's own outline is a hole in it.
    void noteHole(const Box& b, bool elliptic) {
        const double e = 1e-6;
        const bool outline = std::fabs(b.x1) < e && std::fabs(b.y1) < e &&
                             std::fabs(b.x2 - out_.width) < e && std::fabs(b.y2 - out_.height) < e;
        if (!outline) holes_.push_back({elliptic, b.x1, b.y1, b.x2, b.y2});
    }

    DieDrawing& out_;
    std::vector<DieHole> holes_;
};

void addMarks(DieDrawing& out, const MarkSpec& marks, const BoxDimensions& dims) {
    for (const MarkStroke& s : markStrokes(marks, out.width))
        out.lines.push_back({LineKind::Dimension, {s.x1, s.y1}, {s.x2, s.y2}});
    out.texts = dieLabels(marks, out.style, dims, out.width);
}

}  // namespace

DieDrawing dieRules(const Dieline& dieline) {
    DieDrawing out;
    out.width = dieline.width;
    out.height = dieline.height;
    DrawingBuilder builder(out);
    for (const DielinePrim& p : dieline.prims) builder.add(p);
    tidyDieLines(out.lines, builder.holes());
    return out;
}

DieDrawing dieDrawing(BoxStyle style, const BoxDimensions& dims) {
    const DielineSizes sizes = dielineSizesInMillimetres(dims);
    DieDrawing out = dieRules(buildDieline(style, sizes));
    out.style = style;
    addMarks(out, dimensionMarks(style, sizes), dims);
    const DrawingBounds b = drawingBounds(out);
    out.title =
        dieTitleBlock(style, dims, out.width, out.height, {b.left, b.bottom + kDieLabelHeight});
    return out;
}

DiePoint arcStart(const DieArc& a) {
    return {a.centre.x + a.radius * std::cos(a.startDeg * kRadians),
            a.centre.y - a.radius * std::sin(a.startDeg * kRadians)};
}

DiePoint arcEnd(const DieArc& a) {
    return {a.centre.x + a.radius * std::cos(a.endDeg * kRadians),
            a.centre.y - a.radius * std::sin(a.endDeg * kRadians)};
}

bool isWholeCircle(const DieArc& a) {
    return a.endDeg - a.startDeg >= 360 - 1e-9;
}

}  // namespace tessavir
