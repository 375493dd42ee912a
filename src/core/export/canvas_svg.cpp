#include "core/export/canvas_svg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "core/export/number_text.h"
#include "core/export/svg_text.h"

namespace tessavir {
namespace {

// Canvas text sizes are points at 96 dpi; the screen's font has its ascent at about this part of
// the pixel size, where SVG puts the baseline.
constexpr double kAscent = 0.95;
constexpr const char* kFontFamilies =
    "WenQuanYi Micro Hei Mono, WenQuanYi Micro Hei, Noto Sans Mono CJK SC, SimSun, monospace";

std::string number(double v) {
    return millimetreText(v);
}

struct Box {
    int x1, y1, x2, y2;
};

Box boxOf(const CanvasOp& op) {
    return {std::min(op.x1, op.x2), std::min(op.y1, op.y2), std::max(op.x1, op.x2),
            std::max(op.y1, op.y2)};
}

std::string stroke(const CanvasOp& op) {
    std::string s = " stroke=\"" + svgColour(op.pen) + "\"";
    if (op.penWidth > 1) s += " stroke-width=\"" + std::to_string(op.penWidth) + "\"";
    return s;
}

std::string fill(Rgb brush) {
    return brush == kNoBrush ? " fill=\"none\"" : " fill=\"" + svgColour(brush) + "\"";
}

// The outline of a figure covering the pixels x1..x2-1 runs through the centres of its outermost
// pixels.
struct Outline {
    double x, y, w, h;
};
Outline outlineOf(const Box& b) {
    return {b.x1 + 0.5, b.y1 + 0.5, b.x2 - b.x1 - 1.0, b.y2 - b.y1 - 1.0};
}

std::string lineElement(const CanvasOp& op) {
    if (op.x1 == op.x2 && op.y1 == op.y2) return "";
    return "<line x1=\"" + number(op.x1 + 0.5) + "\" y1=\"" + number(op.y1 + 0.5) + "\" x2=\"" +
           number(op.x2 + 0.5) + "\" y2=\"" + number(op.y2 + 0.5) + "\"" + stroke(op) + "/>\n";
}

std::string rectElement(const CanvasOp& op, bool outlined, double cornerW = 0, double cornerH = 0) {
    const Box b = boxOf(op);
    if (b.x2 - b.x1 < 1 || b.y2 - b.y1 < 1) return "";
    if (!outlined)
        return "<rect x=\"" + std::to_string(b.x1) + "\" y=\"" + std::to_string(b.y1) +
               "\" width=\"" + std::to_string(b.x2 - b.x1) + "\" height=\"" +
               std::to_string(b.y2 - b.y1) + "\"" + fill(op.brush) + "/>\n";
    const Outline o = outlineOf(b);
    std::string corners;
    if (cornerW > 0 && cornerH > 0)
        corners = " rx=\"" + number(std::min(cornerW, o.w) / 2) + "\" ry=\"" +
                  number(std::min(cornerH, o.h) / 2) + "\"";
    return "<rect x=\"" + number(o.x) + "\" y=\"" + number(o.y) + "\" width=\"" + number(o.w) +
           "\" height=\"" + number(o.h) + "\"" + corners + fill(op.brush) + stroke(op) + "/>\n";
}

std::string ellipseElement(const CanvasOp& op) {
    const Box b = boxOf(op);
    if (b.x2 - b.x1 < 1 || b.y2 - b.y1 < 1) return "";
    const Outline o = outlineOf(b);
    return "<ellipse cx=\"" + number(o.x + o.w / 2) + "\" cy=\"" + number(o.y + o.h / 2) +
           "\" rx=\"" + number(o.w / 2) + "\" ry=\"" + number(o.h / 2) + "\"" + fill(op.brush) +
           stroke(op) + "/>\n";
}

// Counter-clockwise on screen from the ray through the start point to the ray through the end
// point; equal rays draw the whole ellipse.
std::string arcElement(const CanvasOp& op) {
    const Box b = boxOf(op);
    if (b.x2 - b.x1 < 1 || b.y2 - b.y1 < 1) return "";
    const Outline o = outlineOf(b);
    const double cx = o.x + o.w / 2, cy = o.y + o.h / 2, rx = o.w / 2, ry = o.h / 2;
    const auto ray = [&](int x, int y) { return std::atan2(cy - (y + 0.5), (x + 0.5) - cx); };
    const double from = ray(op.startX, op.startY);
    double span = ray(op.endX, op.endY) - from;
    while (span <= 0) span += 2 * std::numbers::pi;
    if (span >= 2 * std::numbers::pi - 1e-12) {
        CanvasOp whole = op;
        whole.brush = kNoBrush;
        return ellipseElement(whole);
    }
    // Where a ray meets the ellipse.
    const auto point = [&](double angle) {
        const double t = std::atan2(rx * std::sin(angle), ry * std::cos(angle));
        return number(cx + rx * std::cos(t)) + " " + number(cy - ry * std::sin(t));
    };
    return "<path d=\"M" + point(from) + " A" + number(rx) + " " + number(ry) + " 0 " +
           (span > std::numbers::pi ? "1" : "0") + " 0 " + point(from + span) + "\" fill=\"none\"" +
           stroke(op) + "/>\n";
}

std::string textElement(const CanvasOp& op) {
    if (op.text.empty()) return "";
    const long size = std::lround(std::clamp(op.fontSize, 1, 200) * 96.0 / 72.0);
    std::string e = "<text x=\"" + std::to_string(op.x1) + "\" y=\"" +
                    number(op.y1 + kAscent * static_cast<double>(size)) + "\" font-size=\"" +
                    std::to_string(size) + "\" fill=\"" + svgColour(op.pen) + "\"";
    if (op.angle % 3600 != 0)
        e += " transform=\"rotate(" + number(-op.angle / 10.0) + " " + std::to_string(op.x1) + " " +
             std::to_string(op.y1) + ")\"";
    return e + ">" + svgEscaped(op.text) + "</text>\n";
}

std::string elementOf(const CanvasOp& op) {
    switch (op.kind) {
        case OpKind::Line:
            return lineElement(op);
        case OpKind::Rect:
            return rectElement(op, true);
        case OpKind::FillRect:
            return op.brush == kNoBrush ? "" : rectElement(op, false);
        case OpKind::Ellipse:
            return ellipseElement(op);
        case OpKind::RoundRect:
            return rectElement(op, true, std::abs(op.cornerW), std::abs(op.cornerH));
        case OpKind::Arc:
            return arcElement(op);
        case OpKind::Text:
            return textElement(op);
    }
    return "";
}

std::string layer(const Canvas& canvas, int width, int height) {
    std::string s = "<rect width=\"" + std::to_string(width) + "\" height=\"" +
                    std::to_string(height) + "\" fill=\"" + svgColour(canvas.background()) +
                    "\"/>\n";
    for (const CanvasOp& op : canvas.ops()) s += elementOf(op);
    return s;
}

}  // namespace

std::string canvasSvg(const Canvas& area, int width, int height, const Canvas& inner) {
    const std::string w = std::to_string(width), h = std::to_string(height);
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    s += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
         "\" viewBox=\"0 0 " + w + " " + h + "\" shape-rendering=\"crispEdges\" font-family=\"" +
         kFontFamilies + "\" stroke-linecap=\"square\">\n";
    s += layer(area, width, height);
    const PixelArea shown = shownPartOf(inner);
    if (inner.visible && shown.width > 0 && shown.height > 0) {
        // A nested viewport clips what lies beyond the part of the inner canvas that its window
        // shows (the sheet is cut off at the frame).
        s += "<svg x=\"" + std::to_string(shown.left) + "\" y=\"" + std::to_string(shown.top) +
             "\" width=\"" + std::to_string(shown.width) + "\" height=\"" +
             std::to_string(shown.height) + "\" overflow=\"hidden\">\n";
        s += "<g transform=\"translate(" + std::to_string(inner.left - shown.left) + " " +
             std::to_string(inner.top - shown.top) + ")\">\n";
        s += layer(inner, inner.width, inner.height);
        s += "</g>\n</svg>\n";
    }
    return s + "</svg>\n";
}

}  // namespace tessavir
