#pragma once
// A dieline laid out on a page at true size, for looking at and printing (SVG, PDF): the drawing
// with a margin, and under it a title and a legend of the line kinds. Page coordinates are
// millimetres from the page's top-left corner, y downward.

#include <limits>
#include <string>
#include <vector>

#include "core/box/canvas.h"
#include "core/export/die_drawing.h"
#include "core/export/page_picture.h"

namespace tessavir {

// Cut and crease in colours of their own, the crease dashed; marks as on the screen.
inline constexpr Rgb kCutColour = 0xD00000;
inline constexpr Rgb kCreaseColour = 0x0050C8;
inline constexpr Rgb kDimensionColour = kOrange;
inline constexpr Rgb kLabelColour = kGrey;
inline constexpr double kCreaseDash = 4;  // mm of dash, then half as much gap
inline constexpr double kRuleWidth = 0.3;
inline constexpr double kMarkWidth = 0.2;

struct LegendEntry {
    LineKind kind = LineKind::Cut;
    DiePoint from, to;  // a sample of the line
    DieText label;
};

// The longest side of a page that PDF readers are built for: 14 400 units of 1/72 inch.
inline constexpr double kLargestPdfPageSide = 14400 / 72.0 * 25.4;

struct DrawingPage {
    double width = 0, height = 0;
    DiePoint origin;            // where the drawing's (0, 0) lies on the page
    double scale = 1;           // page millimetres per drawing millimetre
    std::string documentTitle;  // of the file: style, flat size and scale
    DieText title;              // under the drawing and its title block: the scale
    std::vector<LegendEntry> legend;
};

// The dieline on a page at true size; when a side of that page would be longer than
// `longestSide`, the drawing at the largest scale 1:n (n from 2, 2.5, 4, 5, 8 times a power of
// ten) at which the page fits, the title saying so. Margins, title and legend keep their size.
DrawingPage drawingPage(const DieDrawing& d,
                        double longestSide = std::numeric_limits<double>::infinity());
// The same within room of roomWidth × roomHeight; where the legend's row is wider than the room,
// its entries stand one under another.
DrawingPage drawingPageWithin(const DieDrawing& d, double roomWidth, double roomHeight);
// The page at true size whatever its size, the legend's entries one under another where their
// row would be wider than `width` (that of the paper it is printed on).
DrawingPage trueSizePage(const DieDrawing& d, double width);

// The colour a kind is drawn in.
Rgb colourOf(LineKind kind);
// The pen of a kind on the dieline's page.
PagePen penOf(LineKind kind);

// What is painted on the page: the marks, creases and cuts of the drawing (in that order, so
// that a cut lies over what it covers), its labels and title block, the scale and the legend.
PagePicture drawingPagePicture(const DieDrawing& d, const DrawingPage& page);

}  // namespace tessavir
