#include "gui/ui_font.h"

#include <QStringList>

#include "core/box/canvas_text.h"

namespace tessavir::gui {
namespace {

QFont fontOfPixelSize(const QStringList& families, int pixels) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixels);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

}  // namespace

QFont uiFont() {
    return fontOfPixelSize({"WenQuanYi Micro Hei Mono", "WenQuanYi Micro Hei",
                            "Noto Sans Mono CJK SC", "Noto Sans CJK SC", "SimSun"},
                           12);
}

QFont canvasFont(int points) {
    // Latin characters exactly half as wide as Chinese ones: the drawings place their labels by
    // that measure (canvasTextWidth).
    return fontOfPixelSize(
        {"WenQuanYi Zen Hei Mono", "Noto Sans Mono CJK SC", "SimSun", "WenQuanYi Micro Hei Mono"},
        canvasFontPixels(points));
}

}  // namespace tessavir::gui
