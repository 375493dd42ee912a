// Where the main window goes on screens of every size.

#include "core/shell/window_placement.h"

#include <gtest/gtest.h>

#include <tuple>

namespace tessavir {
namespace {

TEST(WindowPlacement, InsideTheAvailableAreaTitleBarIncluded) {
    struct Case {
        const char* screen;
        ScreenArea available;
        FrameMargins frame;
        std::tuple<int, int, int, int, bool> placed;  // client left, top, width, height, scrolls
    };
    const Case cases[] = {
        {"1280 x 1024", {0, 0, 1280, 1024}, {1, 30, 1, 1}, {160, 156, 960, 740, false}},
        // 1366 x 768 less a 40-pixel task bar: too low, so as high as the area allows, and
        // wider by the scroll bar.
        {"1366 x 768, task bar", {0, 0, 1366, 728}, {1, 30, 1, 1}, {195, 30, 976, 697, true}},
        // 2560 x 1440 at 200 %: 1280 x 720 device-independent pixels.
        {"2560 x 1440 at 200 %", {0, 0, 1280, 720}, {0, 30, 0, 0}, {152, 30, 976, 690, true}},
        // Too narrow only: higher by the scroll bar where the screen has room for it.
        {"900 x 1024", {0, 0, 900, 1024}, {0, 30, 0, 0}, {0, 149, 900, 756, true}},
        // A task bar at the top and one at the left move the area.
        {"1920 x 1080, bars", {64, 40, 1856, 1040}, {0, 30, 0, 0}, {512, 205, 960, 740, false}},
        {"800 x 600", {0, 0, 800, 600}, {0, 0, 0, 0}, {0, 0, 800, 600, true}},
        // Nothing fits: the smallest client, still with its title bar on the screen.
        {"tiny", {10, 20, 50, 40}, {0, 30, 0, 0}, {10, 50, 100, 100, true}},
    };
    for (const Case& c : cases) {
        const WindowPlacement p = placeWindow(960, 740, c.available, c.frame, 16);
        EXPECT_EQ(std::tie(p.left, p.top, p.width, p.height, p.scrolls), c.placed) << c.screen;
        EXPECT_GE(p.top - c.frame.top, c.available.top) << c.screen;  // the title bar
        EXPECT_GE(p.left - c.frame.left, c.available.left) << c.screen;
    }
}

}  // namespace
}  // namespace tessavir
