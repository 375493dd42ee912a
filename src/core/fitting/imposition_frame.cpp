#include "core/fitting/imposition_frame.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/box/canvas_text.h"
#include "core/common/numbers.h"
#include "core/fitting/press_fit.h"

namespace tessavir {
namespace {

struct Ruler {
    const char* caption;  // the length the 60-pixel scale bar spans
    int ticks;
    int spacing;  // pixels per 100 mm
    bool halfTicks;
};

// The scale bar under the caption, and the right end of the labels of the y axis: two-digit
// labels end there, and longer ones end there too rather than under the frame line.
constexpr double kScaleBarLeft = 370;
constexpr double kScaleBarRight = 430;
constexpr double kYLabelsLeft = 40;
constexpr int kRulerFont = 9;

void drawRulers(Canvas& canvas, float scale) {
    Ruler ruler{};
    if (nearlyEqual(scale, 0.6)) {
        ruler = {"100mm", 10, 60, true};
    } else if (nearlyEqual(scale, 0.4)) {
        ruler = {"150mm", 15, 40, false};
    } else if (nearlyEqual(scale, 0.3)) {
        ruler = {"200mm", 20, 30, false};
    } else {
        return;
    }
    canvas.setFont(9, 0);
    // Centred over the bar.
    canvas.writeText(
        (kScaleBarLeft + kScaleBarRight - canvasTextWidth(ruler.caption, kRulerFont)) / 2, 12,
        ruler.caption);
    const double yLabelsEnd = kYLabelsLeft + canvasTextWidth("10", kRulerFont);
    for (int i = 1; i <= ruler.ticks; ++i) {
        const double d = ruler.spacing * i;
        const std::string label = std::to_string(i * 10);
        canvas.setFont(9, 0);
        canvas.drawLine(kFrameLeft + d, kFrameBottom, kFrameLeft + d, 660);
        if (ruler.halfTicks) canvas.drawLine(30 + d, kFrameBottom, 30 + d, 657);
        canvas.writeText(54 + d, 660, label);
        if (ruler.halfTicks) {
            canvas.setFont(7, 0);
            canvas.writeText(28 + d, 657, "5");
            canvas.setFont(9, 0);
        }
        canvas.drawLine(kFrameLeft, kFrameBottom - d, 55, kFrameBottom - d);
        if (ruler.halfTicks) canvas.drawLine(kFrameLeft, 685 - d, 57, 685 - d);
        canvas.writeText(yLabelsEnd - canvasTextWidth(label, kRulerFont), 650 - d, label);
        if (ruler.halfTicks) {
            canvas.setFont(7, 0);
            canvas.writeText(51, 680 - d, "5");
        }
    }
    canvas.setFont(9, 0);
}

// The outer corner of a sheet of length × width lying on the origin, as two lines.
void drawSheetCorner(Canvas& canvas, double length, double width, float scale,
                     FrameOrientation orientation) {
    const double x = orientation == FrameOrientation::LengthAlongX ? length : width;
    const double y = orientation == FrameOrientation::LengthAlongX ? width : length;
    canvas.drawLine(kFrameLeft, kFrameBottom - y * scale, kFrameLeft + x * scale,
                    kFrameBottom - y * scale);
    canvas.drawLine(kFrameLeft + x * scale, kFrameBottom - y * scale, kFrameLeft + x * scale,
                    kFrameBottom);
}

void drawRange(Canvas& canvas, PressClass c, const PrintRange& r, float scale,
               FrameOrientation orientation, double labelY) {
    drawSheetCorner(canvas, toNumber(r.minLength), toNumber(r.minWidth), scale, orientation);
    drawSheetCorner(canvas, toNumber(r.maxLength), toNumber(r.maxWidth), scale, orientation);
    canvas.writeText(kFrameLeft, labelY, pressRangeLabel(c, r));
}

}  // namespace

SheetSize imposedSizeFrom(BlockExtents block, const SheetMargins& margins, int acrossCount,
                          int downCount) {
    const double across = block.across;
    const double down = block.down;
    if (block.across >= block.down) {
        const bool twoGrippers = margins.workAndTurn && isOddCount(acrossCount);
        return {across + 2 * margins.trim,
                down + margins.gripper + (twoGrippers ? margins.gripper : margins.trim)};
    }
    const bool twoGrippers = margins.workAndTurn && isOddCount(downCount);
    return {across + margins.gripper + (twoGrippers ? margins.gripper : margins.trim),
            down + 2 * margins.trim};
}

float drawScaleFor(double imposedLength, double imposedWidth) {
    if (greater(imposedLength, 1500) || greater(imposedWidth, 1500)) return 0.3f;
    if (greater(imposedLength, 1000) || greater(imposedWidth, 1000)) return 0.4f;
    return 0.6f;
}

void drawImpositionFrame(Canvas& canvas, float scale, const PrintRanges& ranges,
                         FrameOrientation orientation) {
    canvas.clear();
    canvas.setBackground(kWhite);
    canvas.setPen(kBlack);
    canvas.setPenWidth(2);
    canvas.drawLine(60, 655, 660, 655);
    canvas.drawLine(60, 655, 60, 55);
    canvas.drawLine(660, 655, 660, 55);
    canvas.drawLine(660, 55, 60, 55);
    canvas.setPenWidth(1);

    canvas.setTextColor(kBlack);
    canvas.setFont(9, 0);
    canvas.writeText(48, 660, "0");
    drawRulers(canvas, scale);

    drawPressRanges(canvas, scale, ranges, orientation);

    canvas.setTextColor(kBlack);
    canvas.setPen(kBlack);
    // Grain legend, then the 60-pixel scale bar under the ruler caption.
    canvas.drawLine(100, 15, 150, 15);
    canvas.drawLine(100, 20, 150, 20);
    canvas.drawLine(100, 25, 150, 25);
    canvas.writeText(152, 15, "默认纸纹方向");
    canvas.drawLine(kScaleBarLeft, 20, kScaleBarLeft, 25);
    canvas.drawLine(kScaleBarLeft, 25, kScaleBarRight, 25);
    canvas.drawLine(kScaleBarRight, 20, kScaleBarRight, 25);
    canvas.writeText(320, 15, "缩放比例");
}

std::string pressRangeLabel(PressClass c, const PrintRange& r) {
    return pressName(c, r) + "印刷范围(min：" + r.minLength + " x " + r.minWidth + " mm； max：" +
           r.maxLength + " x " + r.maxWidth + " mm)";
}

std::vector<PressClass> shownPressRanges(const PrintRanges& ranges) {
    const auto shown = [&](PressClass c) { return ranges[static_cast<size_t>(c)].shownOnCanvas; };
    std::vector<PressClass> places;
    const auto first = std::find_if(kPressClasses.begin(), kPressClasses.end(), shown);
    if (first == kPressClasses.end()) return places;
    places.push_back(*first);
    if (std::count_if(kPressClasses.begin(), kPressClasses.end(), shown) < 2) return places;
    // The second place is taken from the other end of the order; 四开机 never takes it.
    places.push_back(*std::find_if(kPressClasses.rbegin(), kPressClasses.rend() - 1, shown));
    return places;
}

void drawPressRanges(Canvas& canvas, float scale, const PrintRanges& ranges,
                     FrameOrientation orientation) {
    const std::vector<PressClass> places = shownPressRanges(ranges);
    canvas.setFont(9, 0);
    canvas.setPen(kFirstRangeBlue);
    canvas.setTextColor(kFirstRangeBlue);
    for (size_t i = 0; i < places.size(); ++i) {
        const double y = i == 0 ? 685 : 700;
        if (i == 1) {
            canvas.setPen(kSecondRangeGreen);
            canvas.setTextColor(kSecondRangeGreen);
        }
        canvas.drawLine(30, y, 58, y);
        drawRange(canvas, places[i], ranges[static_cast<size_t>(places[i])], scale, orientation,
                  y - 5);
    }
}

}  // namespace tessavir
