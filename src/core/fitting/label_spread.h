#pragma once
// Labels along one axis that must not lie on one another: each wants to stand at its own place
// (its mark's), and labels closer than their thickness are moved apart, keeping their order and
// staying as near their places as the others allow.

#include <vector>

namespace tessavir {

// The positions of labels `thickness` apart at least, for labels wanted at `wanted`, in the
// same order as given. Labels far enough apart keep their places exactly; a crowded run is laid
// one thickness apart and centred on where its labels want to be.
std::vector<double> spreadLabels(const std::vector<double>& wanted, double thickness);

}  // namespace tessavir
