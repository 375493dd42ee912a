#pragma once
// How the quotation rounds its figures: half away from zero, as every figure of the program.

#include "core/common/numbers.h"

namespace tessavir {

// The figures are products of decimal prices, sizes and percentages, which binary arithmetic
// carries with an error relative to their size: 1440.1 × 1.15 comes out as 1656.11499999…, not
// 1656.115. A nudge of one part in 10^12 away from zero restores such a half before the shared
// helper rounds it (whose own allowance is absolute, sized for small values); no figure made of
// fen and percentages lies that close below a half.
inline double roundQuoteFigure(double value, int decimals) {
    return roundHalfAway(value * (1 + 1e-12), decimals);
}

}  // namespace tessavir
