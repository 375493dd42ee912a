#pragma once
// Where a window goes on a screen: wholly inside the screen's available area (the screen less
// its task bars), title bar included, centred there; a window larger than that area is made as
// large as the area allows, and its content scrolls.

namespace tessavir {

struct ScreenArea {
    int left = 0, top = 0, width = 0, height = 0;
};
// The frame the window manager puts around the window's client area.
struct FrameMargins {
    int left = 0, top = 0, right = 0, bottom = 0;  // top: the title bar
};
// The client area.
struct WindowPlacement {
    int left = 0, top = 0, width = 0, height = 0;
    bool scrolls = false;  // smaller than its content, which then scrolls
};

// `scrollBar` is the breadth of a scroll bar: a window that scrolls along one axis is that much
// larger along the other, where there is room, so that the bar does not hide content and bring
// a second bar with it.
WindowPlacement placeWindow(int contentWidth, int contentHeight, ScreenArea available,
                            FrameMargins frame, int scrollBar = 0);

}  // namespace tessavir
