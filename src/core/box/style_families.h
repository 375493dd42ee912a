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

}  // namespace tessavir
