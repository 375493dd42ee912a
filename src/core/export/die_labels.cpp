#include "core/export/die_labels.h"

#include <algorithm>

#include "core/box/style_descriptor.h"
#include "core/common/numbers.h"
#include "core/export/drawing_bounds.h"

namespace tessavir {
namespace {

// The marks' ticks reach 50 beyond the flat; a side label keeps 2 clear of them.
constexpr double kBeyondTicks = 52;
// Above the top ticks: the row a top label moves to when its own row is taken.
constexpr double kUpperRowY = -50 - 2 - kDieLabelHeight;
constexpr double kLabelGap = 3;
constexpr double kTitleLineSpacing = 1.5;

double valueOf(MarkedField field, const BoxDimensions& d) {
    switch (field) {
        case MarkedField::Length:
            return d.length;
        case MarkedField::Width:
            return d.width;
        case MarkedField::Height:
            return d.height;
        case MarkedField::Tuck:
            return d.tuck;
        case MarkedField::Inner:
            return d.inner;
        case MarkedField::Glue:
            return d.glue;
        case MarkedField::Lock:
            return d.lock;
        case MarkedField::Bottom:
            return d.bottom;
        case MarkedField::FlatLength:
            return d.unfoldedLength;
        case MarkedField::FlatWidth:
            return d.unfoldedWidth;
        case MarkedField::None:
            break;
    }
    return 0;
}

enum class Side { Top, Left, Right };

// Left labels stand 35 or more left of the flat; a top label's middle lies over the flat.
Side sideOf(const MarkLabel& l) {
    if (l.fromRightEdge) return Side::Right;
    return l.x <= -35 ? Side::Left : Side::Top;
}

double right(const DieText& t) {
    return t.topLeft.x + labelWidth(t);
}

bool overlaps(const DieText& a, const DieText& b) {
    return a.topLeft.x < right(b) + kLabelGap && b.topLeft.x < right(a) + kLabelGap &&
           a.topLeft.y < b.topLeft.y + b.height && b.topLeft.y < a.topLeft.y + a.height;
}

bool overlapsAny(const DieText& t, const std::vector<DieText>& placed) {
    return std::any_of(placed.begin(), placed.end(),
                       [&](const DieText& p) { return overlaps(t, p); });
}

}  // namespace

std::string markedFieldCaption(MarkedField field, BoxStyle style) {
    switch (field) {
        case MarkedField::Length:
            return "盒长";
        case MarkedField::Width:
            return "盒宽";
        case MarkedField::Height:
            return "盒高";
        case MarkedField::Tuck:
            return "插舌";
        case MarkedField::Inner:
            return "内舌";
        case MarkedField::Glue:
            return "粘位";
        case MarkedField::Lock:
            return describeStyle(style).lockCaption;
        case MarkedField::Bottom:
            return "底高";
        case MarkedField::FlatLength:
            return "展开长";
        case MarkedField::FlatWidth:
            return "展开宽";
        case MarkedField::None:
            break;
    }
    return {};
}

std::vector<DieText> dieLabels(const MarkSpec& marks, BoxStyle style, const BoxDimensions& dims,
                               double flatWidth) {
    std::vector<DieText> out;
    for (const MarkLabel& l : marks.labels) {
        // The second line of a stacked name: the die's label says it in one line.
        if (l.field == MarkedField::None) continue;
        DieText t{{0, l.y},
                  kDieLabelHeight,
                  markedFieldCaption(l.field, style) + " " + formatNumber(valueOf(l.field, dims))};
        const double width = labelWidth(t);
        switch (sideOf(l)) {
            case Side::Top:
                t.topLeft.x = l.x + topLabelHalfWidth(l.text) - width / 2;
                if (overlapsAny(t, out)) t.topLeft.y = kUpperRowY;
                break;
            case Side::Left:
                t.topLeft.x = -kBeyondTicks - width;
                while (overlapsAny(t, out)) t.topLeft.x -= width + kLabelGap;
                break;
            case Side::Right:
                t.topLeft.x = flatWidth + kBeyondTicks;
                while (overlapsAny(t, out)) t.topLeft.x += width + kLabelGap;
                break;
        }
        out.push_back(t);
    }
    return out;
}

std::vector<DieText> dieTitleBlock(BoxStyle style, const BoxDimensions& dims, double flatWidth,
                                   double flatHeight, DiePoint topLeft) {
    std::vector<std::string> lines = {styleMenuText(style)};
    // A flat typed as its own size has no box size other than the flat's.
    if (!isTypedFlatStyle(style))
        lines.push_back("长 × 宽 × 高  " + formatNumber(dims.length) + " × " +
                        formatNumber(dims.width) + " × " + formatNumber(dims.height) + " mm");
    lines.push_back("展开尺寸 " + formatNumber(flatWidth) + " × " + formatNumber(flatHeight) +
                    " mm");
    std::vector<DieText> out;
    for (size_t i = 0; i < lines.size(); ++i)
        out.push_back(
            {{topLeft.x, topLeft.y + static_cast<double>(i) * kTitleLineSpacing * kDieLabelHeight},
             kDieLabelHeight,
             lines[i]});
    return out;
}

}  // namespace tessavir
