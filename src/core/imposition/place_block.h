#pragma once
// Turning a block of copies into a sheet: margins around the block, the gripper along its longer
// side.

#include "core/imposition/imposition_types.h"

namespace tessavir {

struct BlockPlacement {
    ImposedSize size;
    double originX = 0;  // top-left corner of the block on the sheet, mm
    double originY = 0;
    bool lengthAlongX = false;  // landscape: the across extent is the longer one
};

// `workAndTurn`: the sheet is printed work-and-turn (cards with 自翻版选择框 ticked); the far trim
// becomes a second gripper when the count along the gripper edge is odd.
BlockPlacement placeBlock(float extentAcross, float extentDown, const ImpositionParams& params,
                          bool workAndTurn = false);

}  // namespace tessavir
