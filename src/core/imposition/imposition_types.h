#pragma once
// The vocabulary of an imposition: the inputs read from the imposition fields, the imposed sheet
// that results, and how each copy of the box lies on it.

#include "core/box/copy_geometry.h"

namespace tessavir {

// The edit boxes 横拼数, 竖拼数, 横间距, 竖间距, 咬口 and 修边 as numbers (mm for the last four).
struct ImpositionParams {
    double acrossCount = 1;  // copies side by side along the sheet length (x)
    double downCount = 1;    // rows of copies along the sheet width (y)
    double hGap = 6;         // between neighbouring copies of a row
    double vGap = 6;         // between rows
    double gripper = 12;     // free along the gripper edge
    double trim = 8;         // free along every other edge
};

// The radios 拼法1 to 拼法4.
enum class LayoutMethod { One = 1, Two = 2, Three = 3, Four = 4 };

// 拼后长, 拼后宽 and 拼后总拼数.
struct ImposedSize {
    double imposedLength = 0;  // along x, mm
    double imposedWidth = 0;   // along y, mm
    double copiesPerSheet = 0;
};

// One copy: the top-left corner of its bounding box in mm from the sheet's top-left corner.
struct CopyPlacement {
    double x = 0;
    double y = 0;
    CopyPiece piece = CopyPiece::WholeCopy;
    CopyTurn turn = CopyTurn::Upright;
};

}  // namespace tessavir
