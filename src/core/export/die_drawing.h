#pragma once
// One copy's dieline for the die maker: straight rules and arcs in millimetres with their kind
// (cut, crease, dimension), and the dimension labels. Coordinates run as the dieline is
// described: from the flat's top-left corner, x to the right and y downward.

#include <string>
#include <vector>

#include "core/box/box_style.h"
#include "core/box/dieline.h"

namespace tessavir {

struct DiePoint {
    double x = 0, y = 0;
};

struct DieLine {
    LineKind kind = LineKind::Cut;
    DiePoint a, b;
};

// A circular arc, counter-clockwise as seen from its start angle to its end angle. Angles are in
// degrees as on paper: 0 to the right, 90 upward (toward smaller y). A whole circle runs 360.
struct DieArc {
    LineKind kind = LineKind::Cut;
    DiePoint centre;
    double radius = 0;
    double startDeg = 0, endDeg = 0;
};

// A dimension label: its top-left corner and its height.
struct DieText {
    DiePoint topLeft;
    double height = 0;
    std::string text;  // UTF-8
};

struct DieDrawing {
    BoxStyle style = BoxStyle::TuckTopLockBottom;
    double width = 0, height = 0;  // the flat
    std::vector<DieLine> lines;
    std::vector<DieArc> arcs;
    std::vector<DieText> texts;  // the marks' labels
    std::vector<DieText> title;  // the title block, under everything else
};

// The height of the dimension labels: the screen's 9-point labels at one pixel per millimetre.
inline constexpr double kDieLabelHeight = 10;

// The dieline of the style with the dimensions in millimetres, with its dimension marks, their
// values and the title block. Lines that overlap are merged, a cut taking the place of a crease
// it covers, and creases stop at the holes they cross: each rule of the die appears once.
DieDrawing dieDrawing(BoxStyle style, const BoxDimensions& dims);

// The rules of a dieline given in millimetres (a turned copy or a piece as well as the upright
// flat), merged and cut back as above, without dimension marks or title.
DieDrawing dieRules(const Dieline& dieline);

// Where an arc starts and ends.
DiePoint arcStart(const DieArc& arc);
DiePoint arcEnd(const DieArc& arc);
bool isWholeCircle(const DieArc& arc);

}  // namespace tessavir
