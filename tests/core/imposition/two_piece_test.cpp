// The two-piece joint on the main window: method 1 on two plates with the other plate fitted to
// paper, the composite canvas 画板3 and its preview window, and methods 2 and 3 putting both
// pieces on one sheet.

#include "core/imposition/two_piece.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/canvas_ops.h"
#include "core/imposition/plate_composite.h"
#include "core/shell/layout_run.h"
#include "core/shell/plate_preview.h"
#include "imposition_window.h"

namespace tessavir {
namespace {

using testing::findOp;

struct TwoPiece : testing::ImpositionWindow {
    // Manual mode, a style, the joint ticked (which lays out method 1 with 版1).
    void joint(int style) {
        click("手工");
        choose(style);
        click("两片接");
    }
    struct Results {
        std::string length, width, length1, width1, roll, rollLength, copies;
    };
    Results results() {
        return {text("拼后长"), text("拼后宽"), text("拼后长1"), text("拼后宽1"),
                text("卷筒宽"), text("卷筒长"), text("总拼数")};
    }
};

TEST_F(TwoPiece, EachPlateShowsItsPieceAndReportsTheOther) {
    struct Case {
        int style;
        std::string one[2], two[2];
    };
    const Case cases[] = {
        {2, {"305", "346"}, {"301", "255"}},  // 285 × 330 portrait, 285 × 235 landscape
        {5, {"305", "346"}, {"305", "331"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        joint(c.style);
        ASSERT_TRUE(control("版1").checked);
        EXPECT_EQ(text("拼后长"), c.one[0]);
        EXPECT_EQ(text("拼后宽"), c.one[1]);
        EXPECT_EQ(text("拼后长1"), c.two[0]);
        EXPECT_EQ(text("拼后宽1"), c.two[1]);
        EXPECT_EQ(text("拼后总拼数"), "1");
        click("版2");
        EXPECT_TRUE(control("版2").checked);
        EXPECT_FALSE(control("版1").checked);
        EXPECT_EQ(text("拼后长"), c.two[0]);
        EXPECT_EQ(text("拼后宽"), c.two[1]);
        EXPECT_EQ(text("拼后长1"), c.one[0]);
        EXPECT_EQ(text("拼后宽1"), c.one[1]);
        click("版1");
        click("两片接");  // off again for the next style
    }
}

TEST_F(TwoPiece, TheOtherPlateIsFittedAsIfItWereShown) {
    for (bool sheetPaper : {false, true}) {
        SCOPED_TRACE(sheetPaper ? "sheet paper" : "roll paper");
        joint(2);
        if (sheetPaper) click("不使用卷筒纸");
        click("版2");
        const Results plateTwo = results();
        const std::string cutTwo = text("编辑框3");
        click("版1");
        EXPECT_EQ(text("卷筒宽1"), plateTwo.roll);
        EXPECT_EQ(text("卷筒长1"), plateTwo.rollLength);
        EXPECT_EQ(text("总拼数1"), plateTwo.copies);
        EXPECT_EQ(text("编辑框4"), sheetPaper ? cutTwo : "");
        EXPECT_NE(text("卷筒宽1"), "0");
        // The main fields and the canvas are plate 1's again.
        EXPECT_EQ(text("拼后长"), "305");
        EXPECT_EQ(text("拼后宽"), "346");
        EXPECT_EQ(window.sheetCanvas.height, 207);
        if (!sheetPaper) {
            EXPECT_NE(text("卷筒宽"), plateTwo.roll);
        }
        if (sheetPaper) click("不使用卷筒纸");
        click("两片接");
    }
}

TEST_F(TwoPiece, CartonAndBagPlatesAreAlike) {
    for (int style : {6, 9}) {
        SCOPED_TRACE(style);
        joint(style);
        const Results one = results();
        const std::vector<CanvasOp> sheetOne = window.sheetCanvas.ops();
        click("版2");
        const Results two = results();
        EXPECT_EQ(two.length, one.length);
        EXPECT_EQ(two.width, one.width);
        EXPECT_EQ(two.length1, one.length1);
        EXPECT_EQ(two.width1, one.width1);
        EXPECT_EQ(two.length, two.length1);
        EXPECT_EQ(two.roll, one.roll);
        EXPECT_EQ(window.sheetCanvas.ops().size(), sheetOne.size());
        click("版1");
        click("两片接");
    }
}

TEST_F(TwoPiece, CompositeHoldsBothPlatesBottomsAligned) {
    joint(2);
    const Canvas& composite = window.plateCanvas;
    EXPECT_EQ(composite.width, 370);  // 2 × 180 + 10: the other plate's canvas is the first made
    EXPECT_EQ(composite.height, 207);
    // Plate 2 (180 × 153) first, at its own width plus 10 and bottom-aligned; then plate 1.
    ASSERT_FALSE(composite.ops().empty());
    const CanvasOp& first = composite.ops().front();
    EXPECT_EQ(first.kind, OpKind::FillRect);
    EXPECT_EQ(first.x1, 190);
    EXPECT_EQ(first.y1, 54);
    EXPECT_EQ(first.x2, 370);
    EXPECT_EQ(first.y2, 207);
    EXPECT_NE(findOp(composite, OpKind::FillRect, 0, 0, 183, 207), nullptr);
    // Each plate's drawing is the sheet canvas moved: plate 1's is on the canvas now.
    for (const CanvasOp& op : window.sheetCanvas.ops())
        EXPECT_NE(findOp(composite, op.kind, op.x1, op.y1, op.x2, op.y2), nullptr);

    // With plate 2 shown, plate 1's canvas is made first.
    click("版2");
    EXPECT_EQ(composite.width, 2 * 183 + 10);
    EXPECT_EQ(composite.height, 207);
    EXPECT_NE(findOp(composite, OpKind::FillRect, 0, 0, 183, 207), nullptr);
    EXPECT_NE(findOp(composite, OpKind::FillRect, 190, 54, 370, 207), nullptr);

    // Methods 2 and 3 leave it as it is; the next method-1 run starts it afresh.
    const size_t ops = composite.ops().size();
    click("拼法2");
    EXPECT_EQ(composite.ops().size(), ops);
    click("拼法1");
    EXPECT_EQ(composite.ops().size(), ops);
}

TEST(PlateComposite, SpotsAndCopies) {
    struct Spot {
        Plate plate;
        int height, width, plateHeight, x, y;
    };
    const Spot spots[] = {
        {Plate::One, 207, 183, 207, 0, 0},
        {Plate::Two, 207, 180, 153, 190, 54},
        {Plate::Two, 100, 50, 150, 60, -50},  // a taller plate 2 reaches above the top
    };
    for (const Spot& s : spots) {
        const CompositeSpot spot = compositeSpot(s.plate, s.height, s.width, s.plateHeight);
        EXPECT_EQ(spot.x, s.x);
        EXPECT_EQ(spot.y, s.y);
    }

    Canvas source;
    source.drawLine(1, 2, 3, 4);
    source.drawArc(0, 0, 10, 10, 5, 0, 0, 5);
    source.writeText(7, 8, "x");
    Canvas target;
    appendCanvas(target, source, 100, 20);
    ASSERT_EQ(target.ops().size(), 3u);
    EXPECT_EQ(target.ops()[0].x1, 101);
    EXPECT_EQ(target.ops()[0].y2, 24);
    EXPECT_EQ(target.ops()[1].startX, 105);
    EXPECT_EQ(target.ops()[1].endY, 25);
    EXPECT_EQ(target.ops()[2].x1, 107);
    EXPECT_EQ(target.ops()[2].text, "x");
}

TEST_F(TwoPiece, MethodsTwoAndThreePutBothPiecesOnOneSheet) {
    struct Case {
        int style;
        const char* method;
        std::string length, width;
    };
    const Case cases[] = {
        {2, "拼法2", "305", "587"},
        {2, "拼法3", "502", "350"},
        {5, "拼法3", "356", "587"},
        {6, "拼法2", "305", "502"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.style) + c.method);
        joint(c.style);
        window.writeSettingText("计价模式", "计价", "精确");
        click(c.method);
        EXPECT_EQ(text("拼后长"), c.length);
        EXPECT_EQ(text("拼后宽"), c.width);
        EXPECT_EQ(text("拼后总拼数"), "1");
        for (const char* name : {"拼后长1", "拼后宽1", "卷筒宽1", "卷筒长1", "总拼数1"})
            EXPECT_EQ(text(name), "0") << name;
        EXPECT_EQ(text("编辑框4"), "");
        EXPECT_EQ(setting("计价模式", "计价"), "精确");
        EXPECT_FALSE(control("版分组框").visible);
        EXPECT_FALSE(control("两版预览").visible);
        EXPECT_FALSE(text("纸张利用率").empty());
        click("两片接");
    }
}

TEST_F(TwoPiece, GrainNoteOnlyForTheQuarterTurnedPiece) {
    const auto noted = [&] {
        for (const CanvasOp& op : window.areaCanvas.ops())
            if (op.kind == OpKind::Text && op.text == "注意两片的纸纹方向不同")
                return op.x1 == 545 && op.y1 == 32 && op.pen == 0xFF0000;
        return false;
    };
    joint(2);
    EXPECT_FALSE(noted());
    click("拼法2");
    EXPECT_FALSE(noted());
    click("拼法3");
    EXPECT_TRUE(noted());
    click("两片接");  // back to method 1 with the joint off
    click("拼法3");
    EXPECT_FALSE(noted());
}

TEST_F(TwoPiece, NoPlateSelectedDrawsNothing) {
    joint(4);
    window.setTextSilently("拼后长", "marker");
    window.form.at("版1").checked = false;
    layOutCheckedMethod(window);
    EXPECT_EQ(text("拼后长"), "marker");
    for (const char* name : {"拼后长1", "拼后宽1", "卷筒宽1", "总拼数1"})
        EXPECT_EQ(text(name), "0") << name;
    EXPECT_TRUE(window.plateCanvas.ops().empty());
    EXPECT_FALSE(control("版1").checked);
    EXPECT_FALSE(control("版2").checked);

    // The bag's plates are alike: its piece is laid out whatever the radios say.
    click("两片接");
    joint(9);
    window.form.at("版1").checked = false;
    layOutCheckedMethod(window);
    EXPECT_EQ(text("拼后长"), "301");  // 285 × 225, landscape
    EXPECT_EQ(text("拼后长1"), "301");
    EXPECT_NE(text("卷筒宽1"), "0");
}

TEST_F(TwoPiece, JointOutsideManualModeOnlyClears) {
    click("手工");
    choose(2);
    paste("横拼数", "3");
    click("自动拼版和手工试拼");
    click("按印刷机");
    window.sheetCanvas.clear();
    click("两片接");
    EXPECT_EQ(text("横拼数"), "1");
    EXPECT_EQ(text("竖拼数"), "1");
    EXPECT_EQ(text("拼后长"), "");
    EXPECT_TRUE(window.sheetCanvas.ops().empty());
}

TEST_F(TwoPiece, MethodFourIsNotOfferedWithTheJoint) {
    joint(2);
    EXPECT_FALSE(control("拼法4").visible);
    window.setTextSilently("拼后长", "marker");
    window.form.at("拼法1").checked = false;
    window.form.at("拼法4").checked = true;
    layOutCheckedMethod(window);
    EXPECT_EQ(text("拼后长"), "marker");
}

TEST_F(TwoPiece, PreviewButtonShowsTheComposite) {
    EXPECT_FALSE(control("两版预览").visible);
    joint(2);
    ASSERT_TRUE(control("两版预览").visible);
    bool seen = false;
    platform.onModal = [&](WindowModel& w) {
        seen = true;
        EXPECT_EQ(w.form.name, "PlatePreviewWindow");
        const Canvas* picture = w.canvas("画板3");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->ops().size(), window.plateCanvas.ops().size());
        EXPECT_EQ(picture->width, 370);
        EXPECT_EQ(picture->height, 207);
        EXPECT_GE(w.form.width, 370);
        EXPECT_GE(w.form.height, 207);
    };
    click("两版预览");
    EXPECT_TRUE(seen);
    ASSERT_EQ(platform.modalTitles.size(), 1u);
    EXPECT_EQ(platform.modalTitles[0], "两版预览");

    // Shown with the plate radios only.
    click("拼法3");
    EXPECT_FALSE(control("两版预览").visible);
    click("拼法1");
    EXPECT_TRUE(control("两版预览").visible);
    choose(3);
    EXPECT_FALSE(control("两版预览").visible);
    joint(2);
    click("按印刷机");
    EXPECT_FALSE(control("两版预览").visible);
}

TEST_F(TwoPiece, PreviewOfAbsurdAndEmptyCompositesStaysBounded) {
    Canvas empty;
    PlatePreviewWindow small(platform, empty);
    EXPECT_GT(small.form.width, 0);
    EXPECT_GT(small.form.height, 0);
    Canvas huge;
    huge.setGeometry(0, 0, 1000000000, 1000000000);
    PlatePreviewWindow big(platform, huge);
    EXPECT_LE(big.form.width, 1200);
    EXPECT_LE(big.form.height, 900);

    click("手工");
    choose(2);
    click("两片接");
    paste("长", "99999999");
    click("自动拼版和手工试拼");
    EXPECT_GT(window.plateCanvas.width, 0);
    EXPECT_LT(window.plateCanvas.ops().size(), 1000u);
}

}  // namespace
}  // namespace tessavir
