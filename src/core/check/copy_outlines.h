#pragma once
// The cut outline of each kind of copy a layout places (whole or piece, and its turn), in
// millimetres from the top-left corner of the copy's box, each made once when first asked for.

#include <array>
#include <optional>

#include "core/box/box_style.h"
#include "core/box/dieline.h"
#include "core/check/plane_geometry.h"
#include "core/imposition/imposition_types.h"

namespace tessavir {

// The outline of one copy's knife path, from the dieline as the screen draws it but at one unit
// per millimetre.
Outline cutOutline(const Dieline& dieline);

class CopyOutlines {
  public:
    CopyOutlines(BoxStyle style, const BoxDimensions& dims);
    const Outline& get(CopyPiece piece, CopyTurn turn);

  private:
    Dieline upright_;
    double pieceTwoTop_ = 0;
    std::array<std::array<std::optional<Outline>, 4>, 3> made_;
};

}  // namespace tessavir
