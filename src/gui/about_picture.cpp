#include "gui/about_picture.h"

#include <utility>

namespace tessavir::gui {
namespace {

constexpr Rgb kPictureBlue = 0x2F5D9B;
constexpr Rgb kLineWhite = 0xFFFFFF;
constexpr Rgb kAccent = 0xFFB347;

// A reverse tuck-end box: glue flap, four body panels, lids with tucks and dust flaps.
void drawFlatBox(Canvas& c, double x0, double y0) {
    const double glue = 8, length = 30, width = 20, height = 40, lid = 20, tuck = 9, dust = 14;
    const double x1 = x0 + glue, x2 = x1 + length, x3 = x2 + width, x4 = x3 + length,
                 x5 = x4 + width;
    const double top = y0 + lid + tuck, bottom = top + height;
    c.setPen(kLineWhite);
    // Body and the folds between the panels.
    c.drawLine(x1, top, x5, top);
    c.drawLine(x1, bottom, x5, bottom);
    for (double x : {x1, x2, x3, x4}) c.drawLine(x, top, x, bottom + 1);
    c.drawLine(x5, top, x5, bottom + 1);
    // Glue flap with slanted ends.
    c.drawLine(x1, top, x0, top + 5);
    c.drawLine(x0, top + 5, x0, bottom - 5);
    c.drawLine(x0, bottom - 5, x1, bottom);
    // Top lid with its tuck on the first length panel.
    c.drawLine(x1, top, x1, y0 + tuck);
    c.drawLine(x2, top, x2, y0 + tuck);
    c.drawLine(x1, y0 + tuck, x2, y0 + tuck);
    c.drawLine(x1 + 5, y0, x2 - 5, y0);
    c.drawArc(x1, y0, x1 + 10, y0 + 10, x1 + 5, y0, x1, y0 + 5);
    c.drawArc(x2 - 10, y0, x2, y0 + 10, x2, y0 + 5, x2 - 5, y0);
    c.drawLine(x1, y0 + 5, x1, y0 + tuck);
    c.drawLine(x2, y0 + 5, x2, y0 + tuck);
    // Bottom lid with its tuck on the second length panel.
    const double lidEnd = bottom + lid, tuckEnd = lidEnd + tuck;
    c.drawLine(x3, bottom, x3, lidEnd);
    c.drawLine(x4, bottom, x4, lidEnd);
    c.drawLine(x3, lidEnd, x4, lidEnd);
    c.drawLine(x3 + 5, tuckEnd, x4 - 5, tuckEnd);
    c.drawArc(x3, tuckEnd - 10, x3 + 10, tuckEnd, x3, tuckEnd - 5, x3 + 5, tuckEnd);
    c.drawArc(x4 - 10, tuckEnd - 10, x4, tuckEnd, x4 - 5, tuckEnd, x4, tuckEnd - 5);
    c.drawLine(x3, lidEnd, x3, tuckEnd - 5);
    c.drawLine(x4, lidEnd, x4, tuckEnd - 5);
    // Dust flaps on the width panels.
    for (auto [left, right] : {std::pair{x2, x3}, std::pair{x4, x5}}) {
        c.drawLine(left, top, left + 4, top - dust);
        c.drawLine(left + 4, top - dust, right - 2, top - dust);
        c.drawLine(right - 2, top - dust, right, top);
        c.drawLine(left, bottom, left + 2, bottom + dust);
        c.drawLine(left + 2, bottom + dust, right - 4, bottom + dust);
        c.drawLine(right - 4, bottom + dust, right, bottom);
    }
    // A dimension mark over the body, as the program draws them.
    c.setPen(kAccent);
    c.drawLine(x1, y0 - 6, x1, y0 - 1);
    c.drawLine(x5, y0 - 6, x5, y0 - 1);
    c.drawLine(x1, y0 - 4, x5, y0 - 4);
}

Canvas makePicture() {
    Canvas c;
    c.setGeometry(0, 0, 420, 120);
    c.setBackground(kPictureBlue);
    c.clear();
    drawFlatBox(c, 22, 14);
    c.setTextColor(kLineWhite);
    c.setFont(22, 0);
    c.writeText(170, 26, "Tessavir");
    c.setTextColor(0xDCE8F8);
    c.setFont(9, 0);
    c.writeText(172, 68, "展开尺寸 · 刀版图 · 拼版 · 纸张利用率");
    c.setPen(kAccent);
    c.drawLine(172, 60, 400, 60);
    return c;
}

}  // namespace

const Canvas& aboutPicture() {
    static const Canvas picture = makePicture();
    return picture;
}

}  // namespace tessavir::gui
