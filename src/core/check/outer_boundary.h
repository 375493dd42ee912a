#pragma once
// The outer edge of a drawing made of segments: where the board of a copy ends. The segments
// meet end to end, run into one another's middles, cross and lie on top of one another, as the
// lines of a dieline do; the outline follows the outermost of them all the way round.

#include <vector>

#include "core/check/plane_geometry.h"

namespace tessavir {

// Points closer than `snap` count as one. The outline runs counter-clockwise as on paper
// (clockwise as seen with y downward). Lines that only hang outward from it are walked out and
// back and add no area; closed cells beyond the edge (a slot reaching past it) count as inside.
// Empty when there is nothing to go round.
Outline outerBoundary(const std::vector<PlaneSegment>& segments, double snap);

}  // namespace tessavir
