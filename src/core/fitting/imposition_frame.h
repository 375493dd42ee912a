#pragma once
// The imposition canvas 画板1: the drawing scale, the 600 × 600 frame with its rulers and legends,
// and the printable ranges of the presses shown on it.

namespace tessavir {

class MainWindow;

// The frame's lower-left corner on 画板1: the imposed sheet and the press ranges are drawn up and
// right from here.
inline constexpr double kFrameLeft = 60;
inline constexpr double kFrameBottom = 655;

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
// The same with the window's margins, written to 拼后长/拼后宽.
void imposedSizeOf(MainWindow& w, BlockExtents block, int acrossCount, int downCount);

// 0.3, 0.4 or 0.6 pixels per mm for a sheet of this size.
float drawScaleFor(double imposedLength, double imposedWidth);
// Writes the imposed size of `currentBlock` (the block for 横拼数 × 竖拼数) and sets drawScale.
void chooseDrawScale(MainWindow& w, BlockExtents currentBlock);

void drawImpositionFrame(MainWindow& w, FrameOrientation orientation);
void drawPressRanges(MainWindow& w, FrameOrientation orientation);

}  // namespace tessavir
