#include "core/box/style_descriptor.h"

#include "core/box/style_families.h"

namespace tessavir {
namespace {

StyleCatalogue makeCatalogue() {
    StyleCatalogue c;
    describeTuckEndStyles(c);
    describeHangerHandleStyles(c);
    describeCartonFamilyStyles(c);
    return c;
}

}  // namespace

const StyleDescriptor& describeStyle(BoxStyle style) {
    static const StyleCatalogue catalogue = makeCatalogue();
    return catalogue[static_cast<size_t>(styleIndex(styleFromIndex(styleIndex(style))))];
}

}  // namespace tessavir
