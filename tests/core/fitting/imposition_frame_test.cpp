// The imposed size from a block, the drawing scale, and the frame with rulers, legends and the
// press ranges on 画板1.

#include "core/fitting/imposition_frame.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../support/field_steps.h"
#include "core/box/canvas_text.h"
#include "core/fitting/press_fit.h"
#include "fitting_fixture.h"

namespace tessavir {
namespace {

// Checks the imposed sheet size, the drawing scale derived from it and the frame drawn at that
// scale, by reading back the form's text fields and the operations recorded on the area canvas.
// The scale travels through window.draw.drawScale: chooseDrawScale writes it and the drawing calls
// read it, so a test that draws sets it first. Expected pixels are measured from the corner at
// (60, 655), with y falling as a size grows. The frame is 600 pixels square, which makes 1000,
// 1500 or 2000 mm at scales 0.6, 0.4 and 0.3.
constexpr Rgb kBlue = 0x0088FF;
// The two pens belong to the places of the press ranges, not to press classes: 对开机 is green when
// it stands second but blue when 四开机 is hidden and it moves up to first.
constexpr Rgb kGreen = 0x80E000;

struct Frame : testing::FittingWindow {
    // Matches the whole text, so a ruler label "100" is not confused with the caption "100mm".
    int countTexts(const std::string& value) const {
        int n = 0;
        for (const CanvasOp* op : texts()) n += op->text == value ? 1 : 0;
        return n;
    }
    const CanvasOp* textNamed(const std::string& value) const {
        for (const CanvasOp* op : texts())
            if (op->text == value) return op;
        return nullptr;
    }
    // Returns copies of the recorded lines in drawing order, so the result stays usable after the
    // canvas is cleared.
    std::vector<CanvasOp> linesIn(Rgb pen) const {
        std::vector<CanvasOp> out;
        for (const CanvasOp& op : window.areaCanvas.ops())
            if (op.kind == OpKind::Line && op.pen == pen) out.push_back(op);
        return out;
    }
    // Writes the flag of every class in kPressClasses, hidden ones too, so nothing shown by an
    // earlier case or by the shipped settings carries over.
    void showOnly(std::initializer_list<PressClass> classes) {
        for (PressClass c : kPressClasses) {
            bool on = false;
            for (PressClass shown : classes) on = on || shown == c;
            // The stored flag reads the other way round: "0" shows the class and "1" hides it.
            setting("印刷尺寸范围", pressShowKey(c), on ? "0" : "1");
        }
    }
};

// --- Imposed size and scale --------------------------------------------------------------------

TEST_F(Frame, ImposedSizePutsTheGripperOnTheLongEdge) {
    // The longer side gets 16 mm and the shorter one 20 mm, whichever way the block lies: 555 x
    // 390 gives 571 x 410, and 390 x 555 gives 410 x 571. Work-and-turn adds 4 mm to the shorter
    // side when the count along the longer side is odd: 114 + 20 + 4 = 138 for three across, but
    // 134 for two. The expected texts keep the order across, down; they are not sorted by size.
    struct Case {
        float across, down;
        int acrossCount, downCount;
        bool workAndTurn;
        const char* length;
        const char* width;
    };
    const Case cases[] = {
        {555, 390, 1, 1, false, "571", "410"},  // landscape
        {390, 555, 1, 1, false, "410", "571"},  // portrait
        {400, 400, 1, 1, false, "416", "420"},  // a tie counts as landscape here
        {555.5f, 390, 1, 1, false, "571.5", "410"},
        {282, 114, 3, 2, true, "298", "138"},  // odd count along the gripper edge
        {282, 114, 3, 2, false, "298", "134"},
        {282, 114, 2, 3, true, "298", "134"},  // the even count lies along it
        {114, 282, 2, 3, true, "138", "298"},
        {114, 282, 3, 2, true, "134", "298"},
        {0, 0, 1, 1, false, "16", "20"},
    };
    for (const Case& c : cases) {
        // The checkbox is read from the window while the sizes and counts are passed as arguments,
        // so it is set anew for each case, including back to off.
        check("自翻版选择框", c.workAndTurn);
        imposedSizeOf(window, {c.across, c.down}, c.acrossCount, c.downCount);
        EXPECT_EQ(text("拼后长"), c.length) << c.across << " x " << c.down;
        EXPECT_EQ(text("拼后宽"), c.width) << c.across << " x " << c.down;
    }
}

TEST(DrawScale, ThresholdsAtOneThousandAndFifteenHundred) {
    // Both bounds are inclusive and either side alone can pass them: 1500 x 1500 still gives 0.4,
    // while 10 x 1500.5 gives 0.3. An excess as small as 1000.00000001 counts as 1000, but 1000.01
    // does not. Zero and negative sizes fall to the largest scale. The expected scales are float
    // literals because they are compared exactly.
    const std::tuple<double, double, float> cases[] = {
        {1200, 800, 0.4f},   {1000, 1000, 0.6f}, {1000.00000001, 10, 0.6f}, {1000.01, 10, 0.4f},
        {10, 1000.01, 0.4f}, {1500, 1500, 0.4f}, {1501, 10, 0.3f},          {10, 1500.5, 0.3f},
        {0, 0, 0.6f},        {1e300, 0, 0.3f},   {-5000, -5000, 0.6f},
    };
    for (const auto& [length, width, scale] : cases)
        EXPECT_EQ(drawScaleFor(length, width), scale) << length << " x " << width;
}

TEST_F(Frame, ChooseDrawScaleImposesTheCurrentCounts) {
    set("横拼数", "2");
    set("竖拼数", "2");
    // 1116 + 16 = 1132 and 651 + 20 = 671. The scale follows from these imposed sizes, not from
    // the bare block, and 1132 lies between the bounds 1000 and 1500.
    chooseDrawScale(window, {1116, 651});  // the 2 × 2 style-0 block of method 1
    EXPECT_EQ(text("拼后长"), "1132");
    EXPECT_EQ(text("拼后宽"), "671");
    EXPECT_EQ(window.draw.drawScale, 0.4f);

    // Three along the longer side is odd, so work-and-turn gives 114 + 20 + 4 = 138. Rounding 3.7
    // to 4 would make the count even and the width 134.
    check("自翻版选择框", true);
    set("横拼数", "3.7");  // counts are taken as whole numbers: 3 is odd
    chooseDrawScale(window, {282, 114});
    EXPECT_EQ(text("拼后宽"), "138");
    EXPECT_EQ(window.draw.drawScale, 0.6f);

    set("横拼数", "1e30");
    set("竖拼数", "");
    // A count far beyond the range of an int, an empty count and a huge block must still end in a
    // scale; the size is past 1500, hence 0.3.
    chooseDrawScale(window, {1e30f, 5});
    EXPECT_EQ(window.draw.drawScale, 0.3f);
}

// --- Frame and rulers --------------------------------------------------------------------------

TEST_F(Frame, FrameIsDrawnTwoPixelsWideOnAClearedCanvas) {
    // Something must be on the canvas beforehand, or the later check that "old" is gone would
    // prove nothing about clearing.
    window.areaCanvas.writeText(1, 1, "old");
    window.draw.drawScale = 0.6f;
    drawImpositionFrame(window, FrameOrientation::LengthAlongX);
    const auto& ops = window.areaCanvas.ops();
    ASSERT_GE(ops.size(), 4u);
    // The frame's four sides are expected as the first four operations, in this order and
    // direction, because the loop below compares them by index. Drawing anything ahead of them
    // breaks the test even if the picture looks the same.
    const std::tuple<int, int, int, int> frame[] = {
        {60, 655, 660, 655}, {60, 655, 60, 55}, {660, 655, 660, 55}, {660, 55, 60, 55}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(std::tie(ops[i].x1, ops[i].y1, ops[i].x2, ops[i].y2), frame[i]);
        EXPECT_EQ(ops[i].penWidth, 2);
        EXPECT_EQ(ops[i].pen, kBlack);
    }
    for (size_t i = 4; i < ops.size(); ++i) EXPECT_EQ(ops[i].penWidth, 1) << i;
    EXPECT_FALSE(hasText("old"));
    EXPECT_EQ(window.areaCanvas.background(), kWhite);
    ASSERT_NE(lastTextAt(48, 660), nullptr);
    EXPECT_EQ(lastTextAt(48, 660)->text, "0");
    // Grain and scale legends in black.
    ASSERT_NE(textNamed("默认纸纹方向"), nullptr);
    EXPECT_EQ(textNamed("默认纸纹方向")->x1, 152);
    EXPECT_EQ(textNamed("默认纸纹方向")->pen, kBlack);
    ASSERT_NE(textNamed("缩放比例"), nullptr);
    EXPECT_EQ(textNamed("缩放比例")->x1, 320);
    for (auto line : {std::make_tuple(100, 25, 150, 25), std::make_tuple(370, 25, 430, 25)})
        EXPECT_TRUE(hasLine(std::get<0>(line), std::get<1>(line), std::get<2>(line),
                            std::get<3>(line), kBlack));
}

TEST_F(Frame, RulersFollowTheScale) {
    // Ticks stand 100 mm apart and carry the number in centimetres, so the spacing in pixels is
    // 100 times the scale: 60, 40 or 30. Ten, fifteen or twenty of them fill the 600 pixels of an
    // axis. The 20 half labels at scale 0.6 are ten "5"s on each of the two axes.
    struct Case {
        float scale;
        const char* caption;
        int ticks;
        int spacing;
        int halfLabels;
    };
    const Case cases[] = {
        {0.6f, "100mm", 10, 60, 20},
        {0.4f, "150mm", 15, 40, 0},
        {0.3f, "200mm", 20, 30, 0},
    };
    for (const Case& c : cases) {
        window.draw.drawScale = c.scale;
        drawImpositionFrame(window, FrameOrientation::LengthAlongX);
        ASSERT_NE(textNamed(c.caption), nullptr) << c.caption;
        EXPECT_EQ(textNamed(c.caption)->x1, 385);  // centred over the bar from 370 to 430
        EXPECT_EQ(textNamed(c.caption)->y1, 12);
        // The counts also rely on each call starting from a cleared canvas; otherwise the labels
        // of the previous scale would be added in.
        EXPECT_EQ(countTexts("5"), c.halfLabels) << c.caption;
        for (int i = 1; i <= c.ticks; ++i) {
            const int d = c.spacing * i;
            const std::string label = std::to_string(i * 10);
            EXPECT_TRUE(hasLine(60 + d, 655, 60 + d, 660, kBlack)) << c.caption << " x " << i;
            EXPECT_TRUE(hasLine(60, 655 - d, 55, 655 - d, kBlack)) << c.caption << " y " << i;
            // Once on each axis.
            EXPECT_EQ(countTexts(label), 2) << c.caption << " " << label;
            ASSERT_NE(lastTextAt(54 + d, 660), nullptr);
            EXPECT_EQ(lastTextAt(54 + d, 660)->text, label);
            // Two digits start at 40; longer labels end where those do.
            const int left = 52 - 6 * static_cast<int>(label.size());
            ASSERT_NE(lastTextAt(left, 650 - d), nullptr) << label;
            EXPECT_EQ(lastTextAt(left, 650 - d)->fontSize, 9);
        }
        // The ruler ends with the frame: at scale 0.6 the last label is 100, and 110 must not
        // appear.
        EXPECT_EQ(countTexts(std::to_string((c.ticks + 1) * 10)), 0) << c.caption;
    }
    // Half ticks at the largest scale only.
    window.draw.drawScale = 0.6f;
    drawImpositionFrame(window, FrameOrientation::LengthAlongX);
    // The first half tick lies 50 mm out, 50 · 0.6 = 30 pixels from the corner. It is 2 or 3
    // pixels long against 5 for a full tick, and its label is set in size 7 instead of 9.
    EXPECT_TRUE(hasLine(90, 655, 90, 657, kBlack));
    EXPECT_TRUE(hasLine(60, 625, 57, 625, kBlack));
    ASSERT_NE(lastTextAt(88, 657), nullptr);
    EXPECT_EQ(lastTextAt(88, 657)->fontSize, 7);
    ASSERT_NE(lastTextAt(51, 620), nullptr);
    EXPECT_EQ(lastTextAt(51, 620)->text, "5");
}

TEST_F(Frame, NoRulerAtAnUnknownScale) {
    window.draw.drawScale = 0.5f;
    drawImpositionFrame(window, FrameOrientation::LengthAlongX);
    for (const char* caption : {"100mm", "150mm", "200mm", "10"}) EXPECT_FALSE(hasText(caption));
    EXPECT_TRUE(hasText("缩放比例"));
}

TEST_F(Frame, TheScaleCaptionNamesTheLengthTheBarSpans) {
    for (const float scale : {0.6f, 0.4f, 0.3f}) {
        window.draw.drawScale = scale;
        drawImpositionFrame(window, FrameOrientation::LengthAlongX);
        // The bar: from (370, 25) to (430, 25).
        ASSERT_TRUE(hasLine(370, 25, 430, 25, kBlack));
        // Rounding is needed because the float scales are not exact: 60 / 0.4f comes out just
        // under 150, and cutting it off would look for "149mm".
        const long spanned = std::lround(60 / static_cast<double>(scale));
        const CanvasOp* caption = textNamed(std::to_string(spanned) + "mm");
        ASSERT_NE(caption, nullptr) << scale;
        EXPECT_EQ(caption->y1, 12);
        const double centre = caption->x1 + canvasTextWidth(caption->text, caption->fontSize) / 2;
        EXPECT_NEAR(centre, 400, 1) << scale;
    }
}

TEST_F(Frame, RulerLabelsStandClearOfTheFrameAndItsTicks) {
    for (const float scale : {0.6f, 0.4f, 0.3f}) {
        window.draw.drawScale = scale;
        drawImpositionFrame(window, FrameOrientation::LengthAlongX);
        int yLabels = 0;
        for (const CanvasOp* op : texts()) {
            // Keeps the full labels left of the frame. The "0" at (48, 660) drops out by its
            // height and the half labels by their font size, so neither disturbs the count below.
            if (op->x1 >= 60 || op->y1 >= 655 || op->fontSize != 9) continue;  // the y axis
            ++yLabels;
            // The frame's line is at 60, its ticks reach out to 55.
            EXPECT_LE(op->x1 + canvasTextWidth(op->text, op->fontSize), 52) << op->text;
            EXPECT_GE(op->x1, 0) << op->text;
        }
        EXPECT_EQ(yLabels, static_cast<int>(std::lround(60 / static_cast<double>(scale))) / 10)
            << scale;
    }
}

// --- Press ranges ------------------------------------------------------------------------------

TEST_F(Frame, ShippedRangesInBlueAndYellowGreen) {
    window.draw.drawScale = 0.6f;
    drawImpositionFrame(window, FrameOrientation::LengthAlongX);
    // 四开机: 300 × 200 and 740 × 520; the float scale puts 200 · 0.6 a hair above 120 pixels.
    EXPECT_TRUE(hasLine(30, 685, 58, 685, kBlue));
    // A range is a horizontal and a vertical line meeting at its corner. The corner is cut to
    // whole pixels, so 655 − 200 · 0.6f, a hair under 535, becomes 534, while 60 + 300 · 0.6f
    // stays 240.
    EXPECT_TRUE(hasLine(60, 534, 240, 534, kBlue));
    EXPECT_TRUE(hasLine(240, 534, 240, 655, kBlue));
    EXPECT_TRUE(hasLine(60, 342, 504, 342, kBlue));
    EXPECT_TRUE(hasLine(504, 342, 504, 655, kBlue));
    // 对开机: 400 × 300 and 1040 × 720.
    EXPECT_TRUE(hasLine(30, 700, 58, 700, kGreen));
    EXPECT_TRUE(hasLine(300, 474, 300, 655, kGreen));
    // 60 + 1040 · 0.6 = 684 lies right of the frame's side at 660: press ranges are not cut off at
    // the frame.
    EXPECT_TRUE(hasLine(684, 222, 684, 655, kGreen));

    const CanvasOp* first = lastTextAt(60, 680);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, "四开机印刷范围(min：300 x 200 mm； max：740 x 520 mm)");
    EXPECT_EQ(first->pen, kBlue);
    EXPECT_EQ(first->fontSize, 9);
    const CanvasOp* second = lastTextAt(60, 695);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->text, "对开机印刷范围(min：400 x 300 mm； max：1040 x 720 mm)");
    EXPECT_EQ(second->pen, kGreen);
}

TEST_F(Frame, LengthAlongYTurnsTheCorners) {
    window.draw.drawScale = 0.6f;
    drawPressRanges(window, FrameOrientation::LengthAlongY);
    // 四开机 maximum: x = 60 + 520 · s, y = 655 − 740 · s.
    EXPECT_TRUE(hasLine(60, 210, 372, 210, kBlue));
    EXPECT_TRUE(hasLine(372, 210, 372, 655, kBlue));
    // The label keeps length before width.
    EXPECT_EQ(lastTextAt(60, 680)->text, "四开机印刷范围(min：300 x 200 mm； max：740 x 520 mm)");
}

TEST_F(Frame, WhichClassesTakeTheTwoPlaces) {
    struct Case {
        std::initializer_list<PressClass> shown;
        const char* first;   // the start of the label at (60, 680), or nullptr
        const char* second;  // at (60, 695)
    };
    // With three classes shown, the label found at the second place is that of 全开机, the last of
    // them, not of 对开机. A single class takes the first place, even 自定B机.
    const Case cases[] = {
        {{}, nullptr, nullptr},
        {{PressClass::CustomB}, "自定B机印刷范围", nullptr},
        {{PressClass::Quarter}, "四开机印刷范围", nullptr},
        {{PressClass::Half, PressClass::CustomA}, "对开机印刷范围", "自定A机印刷范围"},
        {{PressClass::Quarter, PressClass::Half, PressClass::Full},
         "四开机印刷范围",
         "全开机印刷范围"},
        {{PressClass::Quarter, PressClass::CustomB}, "四开机印刷范围", "自定B机印刷范围"},
    };
    window.draw.drawScale = 0.4f;
    for (const Case& c : cases) {
        showOnly(c.shown);
        // Without this, a label left by the case before could be found at a place that should be
        // empty.
        window.areaCanvas.clear();
        drawPressRanges(window, FrameOrientation::LengthAlongX);
        const CanvasOp* first = lastTextAt(60, 680);
        const CanvasOp* second = lastTextAt(60, 695);
        if (c.first) {
            ASSERT_NE(first, nullptr) << c.first;
            EXPECT_EQ(first->text.rfind(c.first, 0), 0u) << first->text;
            EXPECT_TRUE(hasLine(30, 685, 58, 685, kBlue));
        } else {
            EXPECT_EQ(first, nullptr);
            EXPECT_TRUE(window.areaCanvas.ops().empty());
        }
        if (c.second) {
            ASSERT_NE(second, nullptr) << c.second;
            EXPECT_EQ(second->text.rfind(c.second, 0), 0u) << second->text;
        } else {
            EXPECT_EQ(second, nullptr);
            EXPECT_TRUE(linesIn(kGreen).empty());
        }
    }
}

TEST_F(Frame, ClassWithoutSizesDrawsOnTheAxes) {
    showOnly({PressClass::CustomB});
    window.draw.drawScale = 0.6f;
    drawPressRanges(window, FrameOrientation::LengthAlongX);
    // Missing sizes stay blank in the label, while the drawing takes them as 0. The corner then
    // falls on (60, 655) and its lines shrink to a point.
    EXPECT_EQ(lastTextAt(60, 680)->text, "自定B机印刷范围(min： x  mm； max： x  mm)");
    EXPECT_TRUE(hasLine(60, 655, 60, 655, kBlue));
}

}  // namespace
}  // namespace tessavir
