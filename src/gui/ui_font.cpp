#include "gui/ui_font.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace tessavir::gui {
namespace {

QFont fontOfPixelSize(int pixels) {
    QFont font;
    font.setFamilies(QStringList{"WenQuanYi Micro Hei Mono", "WenQuanYi Micro Hei",
                                 "Noto Sans Mono CJK SC", "Noto Sans CJK SC", "SimSun"});
    font.setPixelSize(pixels);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

}  // namespace

QFont uiFont() {
    return fontOfPixelSize(12);
}

QFont canvasFont(int points) {
    const int clamped = std::clamp(points, 1, 200);
    return fontOfPixelSize(static_cast<int>(std::lround(clamped * 96.0 / 72.0)));
}

}  // namespace tessavir::gui
