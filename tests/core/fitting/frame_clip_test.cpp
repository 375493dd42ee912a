// Paper and roll outlines on 画板1 cut off at the imposition frame's lines.

#include "core/fitting/frame_clip.h"

#include <gtest/gtest.h>

#include <limits>
#include <tuple>

namespace tessavir {
namespace {

using Ends = std::tuple<int, int, int, int>;

Ends endsOf(const CanvasOp& op) {
    return {op.x1, op.y1, op.x2, op.y2};
}

TEST(FrameClip, LinesKeepTheirPartInsideTheFrame) {
    struct Case {
        double x1, y1, x2, y2;
        bool drawn;
        Ends ends;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {100, 300, 500, 300, true, {100, 300, 500, 300}},  // inside
        {60, 655, 660, 655, true, {60, 655, 660, 655}},    // on the frame's lines
        {60, 400, 900, 400, true, {60, 400, 660, 400}},    // beyond the right line
        {423, -83, 423, 655, true, {423, 55, 423, 655}},   // above the top line
        {423, 655, 423, -83, true, {423, 655, 423, 55}},   // its direction is kept
        {0, 0, 720, 720, true, {60, 60, 655, 655}},        // a slanted line
        {700, 100, 900, 100, false, {}},                   // wholly beside the frame
        {100, 20, 300, 20, false, {}},                     // in the header
        {100, 300, inf, 300, false, {}},
    };
    for (const Case& c : cases) {
        Canvas canvas;
        drawLineInFrame(canvas, c.x1, c.y1, c.x2, c.y2);
        ASSERT_EQ(canvas.ops().size(), c.drawn ? 1u : 0u) << c.x1 << ", " << c.y1;
        if (c.drawn) {
            EXPECT_EQ(endsOf(canvas.ops()[0]), c.ends) << c.x1 << ", " << c.y1;
        }
    }
}

TEST(FrameClip, ARectangleInsideStaysOneAndOneBeyondKeepsItsSidesInside) {
    Canvas inside;
    drawRectInFrame(inside, 60, 200, 500, 655);
    ASSERT_EQ(inside.ops().size(), 1u);
    EXPECT_EQ(inside.ops()[0].kind, OpKind::Rect);
    EXPECT_EQ(endsOf(inside.ops()[0]), (Ends{60, 200, 500, 655}));

    Canvas beyond;
    drawRectInFrame(beyond, 60, -83, 798, 655);
    // The top side lies above the frame, the right one beside it: left and bottom remain.
    ASSERT_EQ(beyond.ops().size(), 2u);
    EXPECT_EQ(endsOf(beyond.ops()[0]), (Ends{660, 655, 60, 655}));
    EXPECT_EQ(endsOf(beyond.ops()[1]), (Ends{60, 655, 60, 55}));
    for (const CanvasOp& op : beyond.ops()) EXPECT_EQ(op.kind, OpKind::Line);
}

TEST(FrameClip, TheSheetShowsInsideTheFramesLines) {
    const PixelArea area = frameInside();
    EXPECT_EQ(std::tie(area.left, area.top, area.width, area.height),
              std::make_tuple(60, 56, 599, 600));
}

}  // namespace
}  // namespace tessavir
