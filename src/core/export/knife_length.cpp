#include "core/export/knife_length.h"

#include <cmath>
#include <numbers>

#include "core/box/dieline.h"
#include "core/box/dieline_sizes.h"
#include "core/imposition/copy_pieces.h"
#include "core/imposition/copy_transform.h"

namespace tessavir {

double ruleLength(const DieDrawing& drawing) {
    double mm = 0;
    for (const DieLine& l : drawing.lines)
        if (l.kind != LineKind::Dimension) mm += std::hypot(l.b.x - l.a.x, l.b.y - l.a.y);
    for (const DieArc& a : drawing.arcs)
        if (a.kind != LineKind::Dimension)
            mm += a.radius * (a.endDeg - a.startDeg) * std::numbers::pi / 180;
    return mm;
}

double knifeMetresOfCopy(BoxStyle style, const BoxDimensions& dims, CopyPiece piece) {
    const DielineSizes sizes = dielineSizesInMillimetres(dims);
    // The same rules the sheet's proof draws for the copy, upright.
    const Dieline copy = transformDieline(buildDieline(style, sizes), CopyTurn::Upright, piece,
                                          pieceTwoTop(style, sizes));
    return ruleLength(dieRules(copy)) / 1000;
}

}  // namespace tessavir
