#include "core/export/drawing_page.h"

#include <algorithm>

#include "core/common/numbers.h"
#include "core/export/drawing_bounds.h"
#include "core/export/proof_page.h"

namespace tessavir {
namespace {

constexpr double kMargin = 10;
constexpr double kLegendText = 6;
constexpr double kSampleLength = 15;

// The legend's entries in a row, or one under another where the row would be wider than
// `width`; gives the bottom of the last entry.
double layOutLegend(DrawingPage& page, double top, double width) {
    struct Item {
        LineKind kind;
        const char* text;
    };
    const Item items[] = {{LineKind::Cut, "刀线（裁切）"},
                          {LineKind::Crease, "压痕线（折叠）"},
                          {LineKind::Dimension, "尺寸标注"}};
    double x = kMargin, y = top;
    for (const Item& item : items) {
        LegendEntry e;
        e.kind = item.kind;
        e.label = {{0, 0}, kLegendText, item.text};
        const double entryWidth = kSampleLength + 3 + labelWidth(e.label);
        if (x > kMargin && x + entryWidth > kMargin + width) {
            x = kMargin;
            y += kLegendText * 1.5;
        }
        e.from = {x, y + kLegendText / 2};
        e.to = {x + kSampleLength, y + kLegendText / 2};
        e.label.topLeft = {x + kSampleLength + 3, y};
        x += entryWidth + 10;
        page.legend.push_back(e);
    }
    return y + kLegendText;
}

// With the gap after its last entry.
double legendWidth(const DrawingPage& page) {
    double right = kMargin;
    for (const LegendEntry& e : page.legend)
        right = std::max(right, e.label.topLeft.x + labelWidth(e.label) + 10);
    return right - kMargin;
}

DrawingPage pageAtScale(const DieDrawing& d, const DrawingBounds& b, double denominator,
                        double roomWidth) {
    DrawingPage page;
    page.scale = 1 / denominator;
    page.origin = {kMargin - b.left * page.scale, kMargin - b.top * page.scale};

    const double y = kMargin + b.height() * page.scale + kMargin;
    const std::string scale = "比例 1:" + formatNumber(denominator);
    page.documentTitle = "刀模图  " + styleMenuText(d.style) + "  展开尺寸 " +
                         formatNumber(d.width) + " × " + formatNumber(d.height) + " mm  " + scale;
    page.title = {{kMargin, y}, kLegendText, "刀模图  " + scale};
    const double inside = std::max(b.width() * page.scale, roomWidth - 2 * kMargin);
    const double legendBottom = layOutLegend(page, y + kLegendText * 2, inside);
    page.width =
        std::max({b.width() * page.scale, legendWidth(page), labelWidth(page.title)}) + 2 * kMargin;
    page.height = legendBottom + kMargin;
    return page;
}

}  // namespace

Rgb colourOf(LineKind kind) {
    switch (kind) {
        case LineKind::Cut:
            return kCutColour;
        case LineKind::Crease:
            return kCreaseColour;
        case LineKind::Dimension:
            break;
    }
    return kDimensionColour;
}

PagePen penOf(LineKind kind) {
    const bool mark = kind == LineKind::Dimension;
    return {colourOf(kind), mark ? kMarkWidth : kRuleWidth,
            kind == LineKind::Crease ? kCreaseDash : 0};
}

PagePicture drawingPagePicture(const DieDrawing& d, const DrawingPage& page) {
    PagePicture picture{page.width, page.height, page.documentTitle, {}};
    const PagePlacement drawing{page.origin, page.scale};
    for (LineKind kind : {LineKind::Dimension, LineKind::Crease, LineKind::Cut}) {
        for (const DieLine& l : d.lines)
            if (l.kind == kind) addLine(picture, penOf(kind), l.a, l.b, drawing);
        for (const DieArc& a : d.arcs)
            if (a.kind == kind) addArc(picture, penOf(kind), a, drawing);
    }
    for (const DieText& t : d.texts) addLabel(picture, t, kLabelColour, drawing);
    for (const DieText& t : d.title) addLabel(picture, t, kBlack, drawing);
    addLabel(picture, page.title, kBlack);
    for (const LegendEntry& e : page.legend) {
        addLine(picture, penOf(e.kind), e.from, e.to);
        addLabel(picture, e.label, kBlack);
    }
    return picture;
}

DrawingPage drawingPage(const DieDrawing& d, double longestSide) {
    return drawingPageWithin(d, longestSide, longestSide);
}

DrawingPage trueSizePage(const DieDrawing& d, double width) {
    return pageAtScale(d, drawingBounds(d), 1, width);
}

DrawingPage drawingPageWithin(const DieDrawing& d, double roomWidth, double roomHeight) {
    const DrawingBounds b = drawingBounds(d);
    const DrawingPage trueSize = pageAtScale(d, b, 1, roomWidth);
    if (trueSize.width <= roomWidth && trueSize.height <= roomHeight) return trueSize;
    // What is not the drawing keeps its size; the drawing gets the rest.
    const double drawingWidth = roomWidth - 2 * kMargin;
    const double drawingHeight = roomHeight - (trueSize.height - b.height());
    return pageAtScale(
        d, b, proofScaleDenominator(b.width(), b.height(), drawingWidth, drawingHeight), roomWidth);
}

}  // namespace tessavir
