#pragma once
// The imposition canvas 画板1: the drawing scale, the 600 × 600 frame with its rulers and legends,
// and the printable ranges of the presses shown on it.

#include <string>
#include <vector>

#include "core/box/canvas.h"
#include "core/store/press_ranges.h"

namespace tessavir {

// The frame's lower-left corner on 画板1: the imposed sheet and the press ranges are drawn up and
// right from here.
inline constexpr double kFrameLeft = 60;
inline constexpr double kFrameBottom = 655;
// Its other two lines; the frame spans 600 pixels each way.
inline constexpr double kFrameRight = 660;
inline constexpr double kFrameTop = 55;
// The colours of the first and the second press range shown.
inline constexpr Rgb kFirstRangeBlue = 0x0088FF;
inline constexpr Rgb kSecondRangeGreen = 0x80E000;

enum class FrameOrientation { LengthAlongX, LengthAlongY };

// The checked method's block of copies in mm, before margins.
struct BlockExtents {
    float across = 0;
    float down = 0;
};

struct SheetMargins {
    double gripper = 0;        // 咬口
    double trim = 0;           // 修边
    bool workAndTurn = false;  // 自翻版选择框
};
struct SheetSize {
    double length = 0;
    double width = 0;
};

// The sheet around a block: margins as placeBlock adds them, except that a tie counts as
// landscape. An odd count along the gripper edge of a work-and-turn sheet gets a second gripper.
SheetSize imposedSizeFrom(BlockExtents block, const SheetMargins& margins, int acrossCount,
                          int downCount);

// 0.3, 0.4 or 0.6 pixels per mm for a sheet of this size.
float drawScaleFor(double imposedLength, double imposedWidth);

// The frame with its rulers and legends, and the press ranges shown on it, on a cleared canvas.
void drawImpositionFrame(Canvas& canvas, float scale, const PrintRanges& ranges,
                         FrameOrientation orientation);
// The classes whose ranges are shown, in their places: the first shown class of the order, then
// the last shown one (never 四开机) when two or more are shown.
std::vector<PressClass> shownPressRanges(const PrintRanges& ranges);
// "对开机印刷范围(min：400 x 300 mm； max：1040 x 720 mm)", the sizes as stored.
std::string pressRangeLabel(PressClass c, const PrintRange& range);
// Up to two press ranges: the first shown class in blue, the last shown (never 四开机) in green.
void drawPressRanges(Canvas& canvas, float scale, const PrintRanges& ranges,
                     FrameOrientation orientation);

}  // namespace tessavir
