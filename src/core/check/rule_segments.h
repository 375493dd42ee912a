#pragma once
// The rules of one dieline as straight segments: its lines, and its arcs, ellipses and frames as
// chords. Knife and crease alike: the outer edge of the flat is cut wherever it runs, and a crease
// has board on both sides, so the outermost rules are the knife's whatever kind each is given.

#include <vector>

#include "core/box/dieline.h"
#include "core/check/plane_geometry.h"

namespace tessavir {

// How far a chord may lie inside the curve it stands for, in the dieline's unit.
inline constexpr double kChordTolerance = 0.005;

std::vector<PlaneSegment> ruleSegments(const Dieline& dieline, double chordTolerance);

}  // namespace tessavir
