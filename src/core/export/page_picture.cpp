#include "core/export/page_picture.h"

namespace tessavir {

DieArc placedArc(const DieArc& arc, const PagePlacement& place) {
    DieArc a = arc;
    a.centre = place.at(arc.centre);
    a.radius = arc.radius * place.scale;
    return a;
}

void addFill(PagePicture& page, const PageRect& rect, Rgb colour) {
    PageItem& item = page.items.emplace_back();
    item.kind = PageItemKind::Fill;
    item.pen.colour = colour;
    item.rect = rect;
}

void addFrame(PagePicture& page, const PageRect& rect, const PagePen& pen) {
    PageItem& item = page.items.emplace_back();
    item.kind = PageItemKind::Frame;
    item.pen = pen;
    item.rect = rect;
}

void addLine(PagePicture& page, const PagePen& pen, DiePoint a, DiePoint b,
             const PagePlacement& place) {
    PageItem& item = page.items.emplace_back();
    item.pen = pen;
    item.lines.push_back({place.at(a), place.at(b)});
}

void addArc(PagePicture& page, const PagePen& pen, const DieArc& arc, const PagePlacement& place) {
    PageItem& item = page.items.emplace_back();
    item.kind = PageItemKind::Arcs;
    item.pen = pen;
    item.arcs.push_back(placedArc(arc, place));
}

void addLabel(PagePicture& page, const DieText& text, Rgb colour, const PagePlacement& place) {
    PageItem& item = page.items.emplace_back();
    item.kind = PageItemKind::Label;
    item.pen.colour = colour;
    item.text = {place.at(text.topLeft), text.height * place.scale, text.text};
}

PageRect placedRect(DiePoint topLeft, DiePoint bottomRight, const PagePlacement& place) {
    return {place.at(topLeft), place.at(bottomRight)};
}

}  // namespace tessavir
