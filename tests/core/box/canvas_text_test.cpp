// The metrics that canvas labels are placed by: 96 dpi, Latin half as wide as Chinese.

#include "core/box/canvas_text.h"

#include <gtest/gtest.h>

#include <tuple>

namespace tessavir {
namespace {

TEST(CanvasText, PointsAtNinetySixDpiAndLatinAtHalfWidth) {
    const std::tuple<const char*, int, int, double> cases[] = {
        {"100", 9, 12, 18},
        {"10", 9, 12, 12},
        {"1575/2", 8, 11, 33},
        {"缩放比例", 9, 12, 48},
        {"100mm", 9, 12, 30},
        {"5", 7, 9, 4.5},
        {"没有合适的纸张", 9, 12, 84},
        {"", 9, 12, 0},
        {"x", 0, 1, 0.5},  // at least 1 pt
    };
    for (const auto& [text, points, pixels, width] : cases) {
        EXPECT_EQ(canvasFontPixels(points), pixels) << points;
        EXPECT_DOUBLE_EQ(canvasTextWidth(text, points), width) << text;
    }
}

}  // namespace
}  // namespace tessavir
