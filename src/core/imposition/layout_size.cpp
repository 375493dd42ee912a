#include "core/imposition/layout_size.h"

#include <cmath>

#include "core/box/unfolded_size.h"
#include "core/common/numbers.h"
#include "core/imposition/place_block.h"

namespace tessavir {
namespace {

bool positive(double v) {
    return std::isfinite(v) && greater(v, 0);
}

}  // namespace

bool flatHasSize(BoxStyle style, const BoxDimensions& dims) {
    if (!isTypedFlatStyle(style) &&
        !(positive(dims.length) && positive(dims.width) && positive(dims.height)))
        return false;
    const UnfoldedSize flat = computeUnfoldedSize(style, dims);
    return positive(flat.length) && positive(flat.width);
}

bool layoutHasSize(BoxStyle style, const BoxDimensions& dims, const BlockLayout& block,
                   const ImpositionParams& params, bool workAndTurn) {
    if (!flatHasSize(style, dims) || !positive(block.extentAcross) || !positive(block.extentDown))
        return false;
    const ImposedSize sheet =
        placeBlock(block.extentAcross, block.extentDown, params, workAndTurn).size;
    return positive(sheet.imposedLength) && positive(sheet.imposedWidth);
}

}  // namespace tessavir
