#include "core/fitting/paper_drawing.h"

#include <string>

#include "core/box/canvas_text.h"
#include "core/common/numbers.h"
#include "core/fitting/frame_clip.h"
#include "core/fitting/imposition_frame.h"
#include "core/fitting/label_spread.h"
#include "core/fitting/paper_fit.h"

namespace tessavir {
namespace {

constexpr int kMaxCutLines = 10000;
constexpr size_t kMaxRollMarks = 10000;
constexpr int kMarkFont = 8;
// The ruler's length: marks beyond it would stand beside the header rather than the frame.
constexpr double kRulerLength = kFrameRight - kFrameLeft;

struct RollMark {
    double position;  // pixels from the frame's corner along the axis
    std::string label;
    bool half;
};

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
    std::vector<RollMark> marks;
    for (double width : widths) {
        if (!knownScale || marks.size() >= kMaxRollMarks) break;
        const bool half = !nearlyEqual(s, 0.3) && greater(width, halfBound);
        const double p = (half ? width / 2 : width) * s;
        // An empty or zero item of the list is no roll: it has no mark.
        if (!(p > 0 && p <= kRulerLength + 1)) continue;  // a pixel of float rounding
        marks.push_back({p, formatNumber(width) + (half ? "/2" : ""), half});
    }
    // Each tick stays at its width; labels that would lie on one another are moved apart along
    // the axis, in the order of their ticks, so that every width can be read.
    const double labelThickness = canvasFontPixels(kMarkFont);
    std::vector<double> labelAt;
    for (const RollMark& m : marks)
        labelAt.push_back(axis == TickAxis::X ? 67 + m.position : 650 - m.position);
    labelAt = spreadLabels(labelAt, labelThickness);
    for (size_t i = 0; i < marks.size(); ++i) {
        const RollMark& m = marks[i];
        canvas.setFont(kMarkFont, axis == TickAxis::X ? -900 : 0);
        canvas.setTextColor(kOrange);
        if (axis == TickAxis::X) {
            canvas.drawLine(kFrameLeft + m.position, kFrameBottom, kFrameLeft + m.position, 675);
            canvas.writeText(labelAt[i], 678, m.label);
        } else {
            canvas.drawLine(kFrameLeft, kFrameBottom - m.position, 40, kFrameBottom - m.position);
            canvas.writeText(m.half ? 4 : 15, labelAt[i], m.label);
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
    drawRectInFrame(canvas, kFrameLeft, kFrameBottom - shape.alongY * s,
                    kFrameLeft + shape.alongX * s, kFrameBottom);
    for (double u : shape.cutsX) {
        const double x = kFrameLeft + u * s;
        if (x > kFrameRight) break;
        drawLineInFrame(canvas, x, kFrameBottom - shape.alongY * s, x, kFrameBottom);
    }
    for (double v : shape.cutsY) {
        const double y = kFrameBottom - v * s;
        if (y < kFrameTop) break;
        drawLineInFrame(canvas, kFrameLeft, y, kFrameLeft + shape.alongX * s, y);
    }
}

}  // namespace tessavir
