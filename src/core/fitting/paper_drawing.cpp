#include "core/fitting/paper_drawing.h"

#include <string>

#include "core/common/numbers.h"
#include "core/fitting/imposition_frame.h"
#include "core/fitting/paper_fit.h"

namespace tessavir {
namespace {

// Beyond this band around the 720-pixel area nothing drawn can be seen; marks and cut lines
// there are not recorded, so absurd widths cannot flood the display list.
constexpr double kVisibleLow = -720;
constexpr double kVisibleHigh = 1440;
constexpr int kMaxCutLines = 10000;
constexpr int kMaxRollMarks = 10000;

bool visible(double pixel) {
    return pixel >= kVisibleLow && pixel <= kVisibleHigh;
}

}  // namespace

void drawRollTicks(Canvas& canvas, float scale, const std::vector<double>& widths, TickAxis axis,
                   bool sheetPaper) {
    canvas.setPen(kOrange);
    if (sheetPaper) return;
    const double s = scale;
    // Past the bound a mark is placed at half its width, labelled "/2"; the smallest scale
    // shows every width whole.
    const bool knownScale = nearlyEqual(s, 0.3) || nearlyEqual(s, 0.4) || nearlyEqual(s, 0.6);
    const double halfBound = nearlyEqual(s, 0.4) ? 1500 : 1000;
    // A width listed twice is marked twice, as listed; only an absurdly long list is cut.
    int marks = 0;
    for (double width : widths) {
        if (!knownScale || marks >= kMaxRollMarks) break;
        const bool half = !nearlyEqual(s, 0.3) && greater(width, halfBound);
        const double p = half ? width / 2 : width;
        const std::string label = formatNumber(width) + (half ? "/2" : "");
        if (!visible(p * s)) continue;
        ++marks;
        canvas.setFont(8, axis == TickAxis::X ? -900 : 0);
        canvas.setTextColor(kOrange);
        if (axis == TickAxis::X) {
            canvas.drawLine(kFrameLeft + p * s, kFrameBottom, kFrameLeft + p * s, 675);
            canvas.writeText(67 + p * s, 678, label);
        } else {
            canvas.drawLine(kFrameLeft, kFrameBottom - p * s, 40, kFrameBottom - p * s);
            canvas.writeText(half ? 4 : 15, 650 - p * s, label);
        }
    }
}

PaperShape paperShapeOf(const PaperOutline& paper) {
    PaperShape shape;
    if (paper.byPaper || (paper.manualOrPress && paper.sheetPaper)) {
        // The paper's length lies along the sheet's long side.
        const bool landscape = greater(paper.sheetLength, paper.sheetWidth);
        shape.drawn = true;
        shape.alongX = landscape ? paper.paperWidth : paper.paperLength;
        shape.alongY = landscape ? paper.paperLength : paper.paperWidth;
        return shape;
    }
    if (!paper.manualOrPress) return shape;

    // Roll paper: the piece, and the lines it is cut along between the sheets. With the grain
    // changed the roll width runs along x, otherwise along y.
    shape.drawn = true;
    shape.alongX = paper.grainChanged ? paper.paperWidth : paper.paperLength;
    shape.alongY = paper.grainChanged ? paper.paperLength : paper.paperWidth;
    if (nearlyEqual(paper.sheetLength, 0) || nearlyEqual(paper.sheetWidth, 0)) return shape;
    const auto cutsAlong = [](double extent, double sheet, std::vector<double>& cuts) {
        const double count = truncDiv(extent, sheet) - 1;
        for (int i = 1; i <= count && i <= kMaxCutLines; ++i)
            cuts.push_back((extent - kRollEdgeAllowance) / (count + 1) * i + 2.5);
    };
    cutsAlong(shape.alongX, paper.sheetLength, shape.cutsX);
    cutsAlong(shape.alongY, paper.sheetWidth, shape.cutsY);
    return shape;
}

void drawPaperOutline(Canvas& canvas, float scale, const PaperOutline& paper) {
    const double s = scale;
    const PaperShape shape = paperShapeOf(paper);
    if (!shape.drawn) return;
    canvas.drawRect(kFrameLeft, kFrameBottom - shape.alongY * s, kFrameLeft + shape.alongX * s,
                    kFrameBottom);
    for (double u : shape.cutsX) {
        const double x = kFrameLeft + u * s;
        if (x > kVisibleHigh) break;
        canvas.drawLine(x, kFrameBottom - shape.alongY * s, x, kFrameBottom);
    }
    for (double v : shape.cutsY) {
        const double y = kFrameBottom - v * s;
        if (y < kVisibleLow) break;
        canvas.drawLine(kFrameLeft, y, kFrameLeft + shape.alongX * s, y);
    }
}

}  // namespace tessavir
