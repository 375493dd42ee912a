#include "core/check/copy_outlines.h"

#include <algorithm>
#include <cmath>

#include "core/box/dieline_sizes.h"
#include "core/check/outer_boundary.h"
#include "core/check/rule_segments.h"
#include "core/imposition/copy_pieces.h"
#include "core/imposition/copy_transform.h"

namespace tessavir {

Outline cutOutline(const Dieline& dieline) {
    // Ends computed by different sums of the same sizes differ in their last bits only.
    const double size = std::max({1.0, std::fabs(dieline.width), std::fabs(dieline.height)});
    return outerBoundary(ruleSegments(dieline, kChordTolerance), 1e-9 * size);
}

CopyOutlines::CopyOutlines(BoxStyle style, const BoxDimensions& dims) {
    const DielineSizes sizes = dielineSizesInMillimetres(dims);
    upright_ = buildDieline(style, sizes);
    pieceTwoTop_ = pieceTwoTop(style, sizes);
}

const Outline& CopyOutlines::get(CopyPiece piece, CopyTurn turn) {
    std::optional<Outline>& slot = made_[static_cast<size_t>(piece)][static_cast<size_t>(turn)];
    if (!slot) slot = cutOutline(transformDieline(upright_, turn, piece, pieceTwoTop_));
    return *slot;
}

}  // namespace tessavir
