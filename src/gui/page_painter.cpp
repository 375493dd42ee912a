#include "gui/page_painter.h"

#include <QPainterPath>
#include <algorithm>

#include "core/export/drawing_page.h"
#include "gui/qt_text.h"

namespace tessavir::gui {

QPointF PagePainter::at(DiePoint q, const PagePlacement& place) const {
    return {(place.origin.x + place.scale * q.x) * k_, (place.origin.y + place.scale * q.y) * k_};
}

void PagePainter::usePen(Rgb colour, double widthMm, double dashMm) {
    QPen pen(toQColor(colour), widthMm * k_, Qt::SolidLine, Qt::RoundCap);
    // The dash pattern counts in pen widths.
    if (dashMm > 0) pen.setDashPattern({dashMm / widthMm, dashMm / 2 / widthMm});
    p_.setPen(pen);
    p_.setBrush(Qt::NoBrush);
}

void PagePainter::usePen(LineKind kind) {
    const bool mark = kind == LineKind::Dimension;
    usePen(colourOf(kind), mark ? kMarkWidth : kRuleWidth,
           kind == LineKind::Crease ? kCreaseDash : 0);
}

void PagePainter::line(DiePoint a, DiePoint b, const PagePlacement& place) {
    p_.drawLine(at(a, place), at(b, place));
}

void PagePainter::arc(const DieArc& a, const PagePlacement& place) {
    const QPointF c = at(a.centre, place);
    const double r = a.radius * place.scale * k_;
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    QPainterPath path;
    // Qt's angles run counter-clockwise on screen, as the drawing's do on paper.
    path.arcMoveTo(box, a.startDeg);
    path.arcTo(box, a.startDeg, a.endDeg - a.startDeg);
    p_.drawPath(path);
}

void PagePainter::text(const DieText& t, Rgb colour, const PagePlacement& place) {
    QFont font;
    font.setFamilies({"WenQuanYi Micro Hei", "Noto Sans CJK SC", "SimSun"});
    const double height = t.height * place.scale * k_;
    font.setPixelSize(std::max(1, static_cast<int>(height)));
    p_.setFont(font);
    p_.setPen(toQColor(colour));
    p_.drawText(QRectF(at(t.topLeft, place), QSizeF(height * 100, height * 1.5)),
                Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, toQt(t.text));
}

}  // namespace tessavir::gui
