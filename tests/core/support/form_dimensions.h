#pragma once
// The box group's fields as the form starts them: 长 150, 宽 120, 高 120, 插舌 15, 内舌 40,
// 粘位 15 and 底高 75. 锁舌 is whatever the chosen style sets it to.

#include "core/box/box_style.h"

namespace tessavir::testing {

inline BoxDimensions formDimensions(double lock = 0) {
    BoxDimensions d;
    d.length = 150;
    d.width = 120;
    d.height = 120;
    d.tuck = 15;
    d.inner = 40;
    d.glue = 15;
    d.lock = lock;
    d.bottom = 75;
    return d;
}

}  // namespace tessavir::testing
