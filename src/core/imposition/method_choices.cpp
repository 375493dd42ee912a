#include "core/imposition/method_choices.h"

#include "core/box/style_descriptor.h"

namespace tessavir {

int offeredMethodCount(BoxStyle style, bool twoPiece) {
    const StyleDescriptor& s = describeStyle(style);
    return twoPiece && s.twoPiece ? s.jointMethods : s.methods;
}

}  // namespace tessavir
