#include "core/box/box_style.h"

#include "core/box/style_descriptor.h"

namespace tessavir {

BoxStyle styleFromIndex(int index) {
    if (index < 0 || index >= kStyleCount) return BoxStyle::TuckTopLockBottom;
    return static_cast<BoxStyle>(index);
}

const std::string& styleMenuText(BoxStyle s) {
    return describeStyle(s).menuText;
}

bool isTypedFlatStyle(BoxStyle s) {
    return describeStyle(s).unfolded == nullptr;
}

bool isCardStyle(BoxStyle s) {
    return describeStyle(s).card;
}

}  // namespace tessavir
