#pragma once
// The drawing state of the single-copy view: scale 0.6, the flat's longer side fitted to 420 of
// the canvas's 520 pixels at a margin of 50, the shorter side centred.

#include "core/box/draw_state.h"

namespace tessavir::testing {

// flatLength and flatHeight in millimetres, as the unfolded-size fields hold them.
DrawState singleCopyState(double flatLength, double flatHeight);

}  // namespace tessavir::testing
