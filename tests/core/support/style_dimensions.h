#pragma once
// The box fields as choosing a style at start-up leaves them: the form's dimensions, 锁舌 and
// 底高 as the style sets them, and a 90 × 54 flat for the styles whose flat is typed.

#include <cmath>

#include "core/box/box_style.h"
#include "form_dimensions.h"

namespace tessavir::testing {

inline BoxDimensions styleDimensions(BoxStyle style) {
    BoxDimensions d = formDimensions();
    const double halfWidthPlus15 = std::trunc(d.width / 2) + 15;
    switch (style) {
        case BoxStyle::HangerBox:
            d.lock = d.width + d.tuck;
            d.bottom = halfWidthPlus15;
            break;
        case BoxStyle::HandleBox:
            d.lock = d.width;
            d.bottom = halfWidthPlus15;
            break;
        case BoxStyle::TissueBox:
            d.lock = std::trunc(d.height / 2) + 15;
            break;
        case BoxStyle::PaperBag:
            d.lock = 30;
            d.bottom = halfWidthPlus15;
            break;
        case BoxStyle::TuckTopLockBottom:
        case BoxStyle::HandleLockBox:
            d.bottom = halfWidthPlus15;
            break;
        default:
            break;
    }
    if (isTypedFlatStyle(style)) {
        d.unfoldedLength = 90;
        d.unfoldedWidth = 54;
    }
    return d;
}

}  // namespace tessavir::testing
