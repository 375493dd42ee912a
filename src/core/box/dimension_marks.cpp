#include "core/box/dimension_marks.h"

namespace tessavir {
namespace {

size_t characterCount(const std::string& utf8) {
    size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

double topLabelHalfWidth(const std::string& text) {
    const size_t chars = characterCount(text);
    return chars >= 4 ? 22 : chars == 3 ? 16 : 11;
}

double topLabelX(double spanStart, double spanEnd, const std::string& text) {
    return (spanStart + spanEnd) / 2 - topLabelHalfWidth(text);
}

std::vector<MarkStroke> markStrokes(const MarkSpec& marks, double rightEdge) {
    std::vector<MarkStroke> out;
    for (double x : marks.topTicks) out.push_back({x, -50, x, -40});
    if (!marks.topTicks.empty()) out.push_back({0, -45, marks.topTicks.back(), -45});
    for (double y : marks.leftTicks) out.push_back({-50, y, -40, y});
    for (auto [a, b] : marks.leftLines) out.push_back({-45, a, -45, b});
    for (double y : marks.rightTicks)
        out.push_back({rightEdge + kRightTickFrom, y, rightEdge + kRightTickTo, y});
    for (auto [a, b] : marks.rightLines)
        out.push_back({rightEdge + kRightLineX, a, rightEdge + kRightLineX, b});
    return out;
}

double labelX(const MarkLabel& label, double rightEdge) {
    return label.fromRightEdge ? rightEdge + label.x : label.x;
}

void drawMarkSpec(Canvas& canvas, float originX, float originY, const MarkSpec& marks) {
    const double x0 = originX, y0 = originY;
    // The flat's right edge counts as canvas x = 520 - X0, here as an offset from X0.
    const double rightEdge = kFlatRightOnCanvas - x0 - x0;
    canvas.setPen(kOrange);
    for (const MarkStroke& s : markStrokes(marks, rightEdge))
        canvas.drawLine(x0 + s.x1, y0 + s.y1, x0 + s.x2, y0 + s.y2);
    canvas.setFont(9, 0);
    canvas.setTextColor(kGrey);
    for (const MarkLabel& l : marks.labels)
        canvas.writeText(x0 + labelX(l, rightEdge), y0 + l.y, l.text);
}

}  // namespace tessavir
