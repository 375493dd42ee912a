#include "core/export/svg_writer.h"

#include "core/export/drawing_page.h"
#include "core/export/number_text.h"
#include "core/export/svg_text.h"

namespace tessavir {
namespace {

std::string attr(const char* name, double mm) {
    return std::string(" ") + name + "=\"" + millimetreText(mm) + "\"";
}

std::string lineElement(DiePoint a, DiePoint b) {
    return "<line" + attr("x1", a.x) + attr("y1", a.y) + attr("x2", b.x) + attr("y2", b.y) + "/>\n";
}

std::string arcElement(const DieArc& a) {
    if (isWholeCircle(a))
        return "<circle" + attr("cx", a.centre.x) + attr("cy", a.centre.y) + attr("r", a.radius) +
               "/>\n";
    // Counter-clockwise on paper is the negative sense of SVG's y-downward axes: sweep flag 0.
    const DiePoint s = arcStart(a), e = arcEnd(a);
    const std::string r = millimetreText(a.radius);
    return "<path d=\"M" + millimetreText(s.x) + " " + millimetreText(s.y) + " A" + r + " " + r +
           " 0 " + (a.endDeg - a.startDeg > 180 ? "1" : "0") + " 0 " + millimetreText(e.x) + " " +
           millimetreText(e.y) + "\"/>\n";
}

// The baseline lies at about 0.88 of the height below a label's top.
std::string textElement(const DieText& t) {
    return "<text" + attr("x", t.topLeft.x) + attr("y", t.topLeft.y + 0.88 * t.height) +
           attr("font-size", t.height) + ">" + svgEscaped(t.text) + "</text>\n";
}

std::string strokeGroup(LineKind kind) {
    const PagePen pen = penOf(kind);
    std::string g = "<g stroke=\"" + svgColour(pen.colour) + "\"" + attr("stroke-width", pen.width);
    if (pen.dash > 0)
        g += " stroke-dasharray=\"" + millimetreText(pen.dash) + " " +
             millimetreText(pen.dash / 2) + "\"";
    return g + ">\n";
}

}  // namespace

std::string svgOf(const DieDrawing& d) {
    const DrawingPage page = drawingPage(d);
    const std::string w = millimetreText(page.width), h = millimetreText(page.height);
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    s += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "mm\" height=\"" + h +
         "mm\" viewBox=\"0 0 " + w + " " + h + "\">\n";
    s += "<title>" + svgEscaped(page.documentTitle) + "</title>\n";
    s += "<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"#FFFFFF\"/>\n";
    s += "<g fill=\"none\" stroke-linecap=\"round\" transform=\"translate(" +
         millimetreText(page.origin.x) + " " + millimetreText(page.origin.y) + ")\">\n";
    for (LineKind kind : {LineKind::Dimension, LineKind::Crease, LineKind::Cut}) {
        s += strokeGroup(kind);
        for (const DieLine& l : d.lines)
            if (l.kind == kind) s += lineElement(l.a, l.b);
        for (const DieArc& a : d.arcs)
            if (a.kind == kind) s += arcElement(a);
        s += "</g>\n";
    }
    s += "</g>\n";
    s += "<g fill=\"" + svgColour(kLabelColour) +
         "\" font-family=\"WenQuanYi Micro Hei, Noto Sans CJK SC, sans-serif\">\n";
    s += "<g transform=\"translate(" + millimetreText(page.origin.x) + " " +
         millimetreText(page.origin.y) + ")\">\n";
    for (const DieText& t : d.texts) s += textElement(t);
    s += "<g fill=\"#000000\">\n";
    for (const DieText& t : d.title) s += textElement(t);
    s += "</g>\n</g>\n";
    s += "<g fill=\"#000000\">\n" + textElement(page.title);
    for (const LegendEntry& e : page.legend) s += textElement(e.label);
    s += "</g>\n</g>\n<g fill=\"none\" stroke-linecap=\"round\">\n";
    for (const LegendEntry& e : page.legend)
        s += strokeGroup(e.kind) + lineElement(e.from, e.to) + "</g>\n";
    s += "</g>\n</svg>\n";
    return s;
}

}  // namespace tessavir
