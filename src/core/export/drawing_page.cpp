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

DrawingPage pageAtScale(const DieDrawing& d, const DrawingBounds& b, double denominator) {
    DrawingPage page;
    page.scale = 1 / denominator;
    page.origin = {kMargin - b.left * page.scale, kMargin - b.top * page.scale};

    double y = kMargin + b.height() * page.scale + kMargin;
    page.title = {{kMargin, y},
                  kLegendText,
                  "刀模图  " + styleMenuText(d.style) + "  展开尺寸 " + formatNumber(d.width) +
                      " × " + formatNumber(d.height) + " mm  比例 1:" + formatNumber(denominator)};
    y += kLegendText * 2;
    struct Item {
        LineKind kind;
        const char* text;
    };
    const Item items[] = {{LineKind::Cut, "刀线（裁切）"},
                          {LineKind::Crease, "压痕线（折叠）"},
                          {LineKind::Dimension, "尺寸标注"}};
    double x = kMargin;
    for (const Item& item : items) {
        LegendEntry e;
        e.kind = item.kind;
        e.from = {x, y + kLegendText / 2};
        e.to = {x + kSampleLength, y + kLegendText / 2};
        e.label = {{x + kSampleLength + 3, y}, kLegendText, item.text};
        x = e.label.topLeft.x + labelWidth(e.label) + 10;
        page.legend.push_back(e);
    }
    page.width =
        std::max({b.width() * page.scale, x - kMargin, labelWidth(page.title)}) + 2 * kMargin;
    page.height = y + kLegendText + kMargin;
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
    PagePicture picture{page.width, page.height, page.title.text, {}};
    const PagePlacement drawing{page.origin, page.scale};
    for (LineKind kind : {LineKind::Dimension, LineKind::Crease, LineKind::Cut}) {
        for (const DieLine& l : d.lines)
            if (l.kind == kind) addLine(picture, penOf(kind), l.a, l.b, drawing);
        for (const DieArc& a : d.arcs)
            if (a.kind == kind) addArc(picture, penOf(kind), a, drawing);
    }
    for (const DieText& t : d.texts) addLabel(picture, t, kLabelColour, drawing);
    addLabel(picture, page.title, kBlack);
    for (const LegendEntry& e : page.legend) {
        addLine(picture, penOf(e.kind), e.from, e.to);
        addLabel(picture, e.label, kBlack);
    }
    return picture;
}

DrawingPage drawingPage(const DieDrawing& d, double longestSide) {
    const DrawingBounds b = drawingBounds(d);
    const DrawingPage trueSize = pageAtScale(d, b, 1);
    if (trueSize.width <= longestSide && trueSize.height <= longestSide) return trueSize;
    // What is not the drawing keeps its size; the drawing gets the rest.
    const double roomWidth = longestSide - 2 * kMargin;
    const double roomHeight = longestSide - (trueSize.height - b.height());
    return pageAtScale(d, b, proofScaleDenominator(b.width(), b.height(), roomWidth, roomHeight));
}

}  // namespace tessavir
