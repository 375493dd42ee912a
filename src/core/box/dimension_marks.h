#pragma once
// The scheme every style's dimension marks follow: orange ticks above and left of the flat (and
// for some styles on the right), then grey labels in size 9.

#include <string>
#include <utility>
#include <vector>

#include "core/box/canvas.h"

namespace tessavir {

struct MarkLabel {
    std::string text;
    double x = 0, y = 0;  // offsets from (X0, Y0)
    // Labels of the right-side marks: x is not an offset but a fixed position (535) from which
    // the origin is taken away, so the label stands at canvas x = 535 - X0 like those marks.
    bool absoluteX = false;
};

struct MarkSpec {
    std::vector<double> topTicks;                       // x offsets; the line runs 0 to the last
    std::vector<double> leftTicks;                      // y offsets
    std::vector<std::pair<double, double>> leftLines;   // y spans at x = -45
    std::vector<double> rightTicks;                     // y offsets of the right-side ticks
    std::vector<std::pair<double, double>> rightLines;  // y spans of the right-side line
    std::vector<MarkLabel> labels;                      // in drawing order
};

// Draws the marks at the copy whose reference is (originX, originY).
void drawMarkSpec(Canvas& canvas, float originX, float originY, const MarkSpec& marks);

// The x offset of a top label: the middle of its span minus half the label's width
// (11, 16 or 22 pixels for two, three or four characters).
double topLabelX(double spanStart, double spanEnd, const std::string& text);

}  // namespace tessavir
