#pragma once
// The drawing state that places and scales one copy. It is global by nature: the single-copy
// view and the imposition both set it before drawing, and the imposition steps from copy to copy
// with the pixel sizes the last drawing left behind. It lives in one object owned by the main
// window's model.

#include "core/box/box_style.h"

namespace tessavir {

// Dimension sizes in canvas pixels (field value × drawScale × drawZoom), 32-bit floats.
struct PixelSizes {
    float P = 0;  // 粘位 glue flap
    float L = 0;  // 长
    float W = 0;  // 宽
    float H = 0;  // 高
    float T = 0;  // 插舌
    float I = 0;  // 内舌
    float K = 0;  // 锁舌 lock tongue
    float B = 0;  // 底高
    float A = 0;  // 锁舌 as top height
    float S = 0;  // 锁舌 as side height
    float U = 0;  // 展开长
    float V = 0;  // 展开宽
    float F = 0;  // dust-flap shoulder
    float g = 0;  // lock-bottom inset
    int n = 0;    // lock-bottom span count
    float d = 0;  // lock-bottom depth
    // The scale and zoom the sizes were computed with: features sized in millimetres of the real
    // box (holes, openings) are scaled with them at drawing time.
    float s = 0;
    float k = 0;
};

struct DrawState {
    float drawScale = 0.6f;  // s
    float drawZoom = 1.0f;   // k
    float originX = 0;       // X0
    float originY = 0;       // Y0
    PixelSizes px;
};

// Recomputes every pixel size from the dimensions with the current scale and zoom.
PixelSizes computePixelSizes(const BoxDimensions& dims, float drawScale, float drawZoom);

}  // namespace tessavir
