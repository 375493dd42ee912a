#pragma once
// The scheme every style's dimension marks follow: orange ticks above and left of the flat (and
// for some styles on the right), then grey labels in size 9.

#include <string>
#include <utility>
#include <vector>

#include "core/box/canvas.h"

namespace tessavir {

// The right-side marks stand beyond the flat's right edge: ticks from 40 to 50, their line at 45
// and their labels at 15. On the canvas that edge counts as x = 520 - X0 (where it lies whenever
// the flat is centred or spans 50 to 470), so the marks keep fixed canvas positions.
inline constexpr double kRightTickFrom = 40;
inline constexpr double kRightTickTo = 50;
inline constexpr double kRightLineX = 45;
inline constexpr double kRightLabelX = 15;
inline constexpr double kFlatRightOnCanvas = 520;

// The dimension field a label names, so that a drawing for the die maker can give its value.
// None for the second line of a name the screen stacks in two.
enum class MarkedField {
    None,
    Length,
    Width,
    Height,
    Tuck,
    Inner,
    Glue,
    Lock,
    Bottom,
    FlatLength,
    FlatWidth
};

struct MarkLabel {
    std::string text;
    double x = 0, y = 0;  // offsets from (X0, Y0) of the label's top-left corner
    // Labels of the right-side marks: x is measured from the flat's right edge.
    bool fromRightEdge = false;
    MarkedField field = MarkedField::None;
};

struct MarkSpec {
    std::vector<double> topTicks;                       // x offsets; the line runs 0 to the last
    std::vector<double> leftTicks;                      // y offsets
    std::vector<std::pair<double, double>> leftLines;   // y spans at x = -45
    std::vector<double> rightTicks;                     // y offsets of the right-side ticks
    std::vector<std::pair<double, double>> rightLines;  // y spans of the right-side line
    std::vector<MarkLabel> labels;                      // in drawing order
};

struct MarkStroke {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The marks' lines in drawing order, as offsets from the copy's reference; `rightEdge` is the x
// offset the flat's right edge counts as.
std::vector<MarkStroke> markStrokes(const MarkSpec& marks, double rightEdge);
// The x offset of a label's top-left corner.
double labelX(const MarkLabel& label, double rightEdge);

// Draws the marks at the copy whose reference is (originX, originY).
void drawMarkSpec(Canvas& canvas, float originX, float originY, const MarkSpec& marks);

// The x offset of a top label: the middle of its span minus half the label's width.
double topLabelX(double spanStart, double spanEnd, const std::string& text);
// Half a top label's width on the screen: 11, 16 or 22 pixels for two, three or four characters.
double topLabelHalfWidth(const std::string& text);

}  // namespace tessavir
