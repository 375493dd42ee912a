// The words on the die maker's drawing: each mark's name as the fields caption it with its value,
// placed clear of the flat and of each other, and the title block under the drawing.

#include "core/export/die_labels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/export/drawing_bounds.h"

namespace tessavir {
namespace {

// Every field a different value, so that a label showing another field's value shows.
BoxDimensions distinctSizes() {
    BoxDimensions d;
    d.length = 120;
    d.width = 70;
    d.height = 45;
    d.tuck = 16;
    d.inner = 22;
    d.glue = 14.5;
    d.lock = 33;
    d.bottom = 51;
    d.unfoldedLength = 301;
    d.unfoldedWidth = 202;
    return d;
}

std::vector<std::string> textsOf(const std::vector<DieText>& texts) {
    std::vector<std::string> out;
    for (const DieText& t : texts) out.push_back(t.text);
    return out;
}

TEST(DieLabels, EveryMarkSaysItsFieldsCaptionAndValue) {
    using V = std::vector<std::string>;
    const V tuckEnd = {"粘位 14.5", "盒长 120", "盒宽 70", "插舌 16", "内舌 22", "盒高 45"};
    const V flat = {"展开长 301", "展开宽 202"};
    auto with = [](V v, const V& more) {
        v.insert(v.end(), more.begin(), more.end());
        return v;
    };
    const V top = {"粘位 14.5", "盒长 120", "盒宽 70"};
    const std::pair<BoxStyle, V> cases[] = {
        {BoxStyle::ReverseTuck, with(tuckEnd, {"锁舌 33"})},
        {BoxStyle::StraightTuck, with(tuckEnd, {"锁舌 33"})},
        {BoxStyle::TuckTopLockBottom, with(tuckEnd, {"底高 51", "锁舌 33"})},
        // The 锁舌 field is the top height here: its mark says so.
        {BoxStyle::HangerBox, with(top, {"顶高 33", "盒高 45", "底高 51", "内舌 22", "插舌 16"})},
        {BoxStyle::HandleBox, with(top, {"顶高 33", "盒高 45", "底高 51"})},
        {BoxStyle::HandleLockBox, with(top, {"插舌 16", "内舌 22", "盒高 45", "底高 51"})},
        {BoxStyle::Carton, with(top, {"盒高 45"})},
        {BoxStyle::TissueBox, {"侧高 33", "盒长 120", "盒高 45", "盒宽 70", "粘位 14.5"}},
        {BoxStyle::FlatBySize, flat},
        // The screen stacks the bag's height in two lines; the die says it once.
        {BoxStyle::PaperBag, with(top, {"顶高 33", "盒高 45", "底高 51"})},
        {BoxStyle::CardSingle, flat},
        {BoxStyle::CardDouble, flat},
        {BoxStyle::CardMounted, flat},
    };
    for (const auto& [style, texts] : cases)
        EXPECT_EQ(textsOf(dieDrawing(style, distinctSizes()).texts), texts) << styleIndex(style);
}

bool overlap(DiePoint a1, DiePoint a2, DiePoint b1, DiePoint b2) {
    return a1.x < b2.x && b1.x < a2.x && a1.y < b2.y && b1.y < a2.y;
}

DiePoint bottomRight(const DieText& t) {
    return {t.topLeft.x + labelWidth(t), t.topLeft.y + t.height};
}

// A small box, whose marks lie close together, and one at the usual sizes: no value runs into
// the flat, none into another label.
TEST(DieLabels, LabelsKeepClearOfTheFlatAndOfEachOther) {
    BoxDimensions small = distinctSizes();
    small.length = 30;
    small.width = 20;
    small.height = 12;
    small.tuck = 8;
    small.inner = 6;
    small.glue = 10;
    small.lock = 9;
    small.bottom = 10;
    for (const BoxDimensions& dims : {small, distinctSizes()}) {
        for (int i = 0; i < kStyleCount; ++i) {
            const DieDrawing d = dieDrawing(styleFromIndex(i), dims);
            SCOPED_TRACE(i);
            for (size_t a = 0; a < d.texts.size(); ++a) {
                const DieText& t = d.texts[a];
                EXPECT_FALSE(overlap(t.topLeft, bottomRight(t), {0, 0}, {d.width, d.height}))
                    << t.text;
                for (size_t b = a + 1; b < d.texts.size(); ++b)
                    EXPECT_FALSE(overlap(t.topLeft, bottomRight(t), d.texts[b].topLeft,
                                         bottomRight(d.texts[b])))
                        << t.text << " / " << d.texts[b].text;
            }
        }
    }
}

TEST(DieLabels, TitleBlockNamesTheStyleTheBoxAndTheFlatUnderTheDrawing) {
    BoxDimensions box = distinctSizes();
    box.glue = 15;
    box.tuck = 15;
    const struct {
        BoxStyle style;
        std::vector<std::string> lines;
    } cases[] = {
        {BoxStyle::TuckTopLockBottom, {"上盖扣底", "长 × 宽 × 高  120 × 70 × 45 mm"}},
        // Typed by its flat: the flat's size is the only size it has.
        {BoxStyle::CardSingle, {"单面卡牌"}},
    };
    for (const auto& c : cases) {
        const DieDrawing d = dieDrawing(c.style, box);
        std::vector<std::string> lines = c.lines;
        lines.push_back("展开尺寸 " + std::to_string(static_cast<int>(d.width)) + " × " +
                        std::to_string(static_cast<int>(d.height)) + " mm");
        EXPECT_EQ(textsOf(d.title), lines);
        DieDrawing rest = d;
        rest.title.clear();
        for (const DieText& t : d.title) EXPECT_GT(t.topLeft.y, drawingBounds(rest).bottom);
    }
    // The flat of the lock-bottom box: 15 + 2 × 120 + 2 × 70 wide, 15 + 70 + 45 + 51 high.
    EXPECT_EQ(dieDrawing(BoxStyle::TuckTopLockBottom, box).title.back().text,
              "展开尺寸 395 × 181 mm");
}

}  // namespace
}  // namespace tessavir
