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

double topLabelX(double spanStart, double spanEnd, const std::string& text) {
    const size_t chars = characterCount(text);
    const double half = chars >= 4 ? 22 : chars == 3 ? 16 : 11;
    return (spanStart + spanEnd) / 2 - half;
}

void drawMarkSpec(Canvas& canvas, float originX, float originY, const MarkSpec& marks) {
    const double x0 = originX, y0 = originY;
    canvas.setPen(kOrange);
    for (double x : marks.topTicks) canvas.drawLine(x0 + x, y0 - 50, x0 + x, y0 - 40);
    if (!marks.topTicks.empty())
        canvas.drawLine(x0 + 0, y0 - 45, x0 + marks.topTicks.back(), y0 - 45);
    for (double y : marks.leftTicks) canvas.drawLine(x0 - 50, y0 + y, x0 - 40, y0 + y);
    for (auto [a, b] : marks.leftLines) canvas.drawLine(x0 - 45, y0 + a, x0 - 45, y0 + b);
    // Right-side marks stand at canvas x = 560 - X0 to 570 - X0: 40 to 50 pixels beyond the
    // flat's right edge, which lies at 520 - X0 when the flat is centred or spans 50 to 470.
    for (double y : marks.rightTicks) canvas.drawLine(560 - x0, y0 + y, 570 - x0, y0 + y);
    for (auto [a, b] : marks.rightLines) canvas.drawLine(565 - x0, y0 + a, 565 - x0, y0 + b);
    canvas.setFont(9, 0);
    canvas.setTextColor(kGrey);
    for (const MarkLabel& l : marks.labels)
        canvas.writeText(l.absoluteX ? l.x - x0 : x0 + l.x, y0 + l.y, l.text);
}

}  // namespace tessavir
