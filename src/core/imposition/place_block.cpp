#include "core/imposition/place_block.h"

#include "core/common/numbers.h"

namespace tessavir {

BlockPlacement placeBlock(float extentAcross, float extentDown, const ImpositionParams& p,
                          bool workAndTurn) {
    const double across = extentAcross, down = extentDown;
    BlockPlacement b;
    b.lengthAlongX = greater(across, down);
    // On a tie the gripper lies along the left edge.
    const double alongGripper = b.lengthAlongX ? p.acrossCount : p.downCount;
    const double farEdge = workAndTurn && isOddCount(alongGripper) ? p.gripper : p.trim;
    if (b.lengthAlongX) {
        b.size.imposedLength = across + 2 * p.trim;
        b.size.imposedWidth = down + p.gripper + farEdge;
        b.originX = p.trim;
    } else {
        b.size.imposedLength = across + p.gripper + farEdge;
        b.size.imposedWidth = down + 2 * p.trim;
        b.originX = p.gripper;
    }
    b.originY = p.trim;
    b.size.copiesPerSheet = p.acrossCount * p.downCount;
    return b;
}

}  // namespace tessavir
