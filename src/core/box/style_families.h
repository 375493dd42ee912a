#pragma once
// The descriptors of each family of styles, filled into the catalogue by their own files.

#include <array>

#include "core/box/style_descriptor.h"

namespace tessavir {

using StyleCatalogue = std::array<StyleDescriptor, kStyleCount>;

void describeTuckEndStyles(StyleCatalogue& c);
void describeHangerHandleStyles(StyleCatalogue& c);
void describeCartonFamilyStyles(StyleCatalogue& c);

inline StyleDescriptor& entry(StyleCatalogue& c, BoxStyle s) {
    return c[static_cast<size_t>(styleIndex(s))];
}

// The parts most styles share: a four-panel tube with its glue flap.
inline double tubeRowLength(const BoxDimensions& d) {
    return d.glue + 2 * d.length + 2 * d.width;
}
inline double tubeArea(const BoxDimensions& d) {
    return (d.glue + 2 * (d.length + d.width)) * d.height;
}
inline double halfTubeArea(const BoxDimensions& d) {
    return (d.glue + d.length + d.width) * d.height;
}
// Rows one copy height plus the gap apart, none turned.
inline RowRule plainRowRule(const BoxDimensions&) {
    return {};
}

}  // namespace tessavir
