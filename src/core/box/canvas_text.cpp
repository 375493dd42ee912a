#include "core/box/canvas_text.h"

#include <algorithm>
#include <cmath>

namespace tessavir {

int canvasFontPixels(int points) {
    const int clamped = std::clamp(points, 1, 200);
    return static_cast<int>(std::lround(clamped * 96.0 / 72.0));
}

double canvasTextWidth(std::string_view text, int points) {
    const double full = canvasFontPixels(points);
    double width = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            width += full / 2;
        else if ((byte & 0xC0) != 0x80)  // the lead byte of a multi-byte character
            width += full;
    }
    return width;
}

}  // namespace tessavir
