#include "core/shell/window_placement.h"

#include <algorithm>

namespace tessavir {
namespace {

// Even on an absurdly small area the window keeps a client area that can be scrolled.
constexpr int kSmallestSide = 100;

struct Span {
    int start, length;
};

// One axis: the client span of `content` inside `room` after the frame's two margins.
Span place(int content, int roomStart, int room, int before, int after) {
    const int inside = room - before - after;
    const int length = std::max(std::min(content, inside), std::min(content, kSmallestSide));
    // Centred; when even the smallest client does not fit, its start (the title bar) stays in.
    const int start = roomStart + before + std::max(0, (inside - length) / 2);
    return {start, length};
}

}  // namespace

WindowPlacement placeWindow(int contentWidth, int contentHeight, ScreenArea available,
                            FrameMargins frame, int scrollBar) {
    const auto placeX = [&](int width) {
        return place(width, available.left, available.width, frame.left, frame.right);
    };
    const auto placeY = [&](int height) {
        return place(height, available.top, available.height, frame.top, frame.bottom);
    };
    Span x = placeX(contentWidth);
    Span y = placeY(contentHeight);
    const bool cutAcross = x.length < contentWidth, cutDown = y.length < contentHeight;
    if (cutDown && !cutAcross) x = placeX(contentWidth + scrollBar);
    if (cutAcross && !cutDown) y = placeY(contentHeight + scrollBar);
    return {x.start, y.start, x.length, y.length, cutAcross || cutDown};
}

}  // namespace tessavir
