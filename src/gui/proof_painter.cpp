/*
 * Paints a laid-out proof page: titles, the reduced sheet with its copies, an optional note, the
 * legend and the table. Page items are given in page millimetres, while the sheet's items are
 * given in sheet millimetres and pass through a placement of origin and scale. PagePainter turns
 * both into device units. The painting order matters, because later strokes cover earlier ones.
 * The PDF function lays the page out once and paints it through the same code as any other
 * painter.
 */
#include "gui/proof_painter.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <vector>

#include "core/export/drawing_page.h"
#include "gui/page_painter.h"
#include "gui/pdf_document.h"
#include "gui/qt_text.h"

namespace tessavir::gui {
namespace {

// Line widths and the crease's dash in page millimetres: the sheet is drawn reduced, so its
// rules are finer than those of the dieline at true size.
constexpr double kCopyRule = 0.12;
constexpr double kCopyDash = 1.2;
// Used for the paper's outline, the press ranges and their legend samples, so these stand out from
// the finer copy rules.
constexpr double kOutline = 0.2;
constexpr Rgb kCaptionColour = 0x404040;
constexpr Rgb kTableRuleColour = 0xC0C0C0;

// The sheet and the legend both take their pens from here, so a sample looks like the rule it
// explains.
void useCopyPen(PagePainter& p, LineKind kind) {
    if (kind == LineKind::Crease)
        p.usePen(kCreaseColour, kCopyRule, kCopyDash);
    else
        p.usePen(kCutColour, kCopyRule);
}

// Every copy's rules of one kind, as one batch of lines and one path of arcs.
void paintCopies(PagePainter& p, const SheetDrawing& d, const PagePlacement& sheet, LineKind kind) {
    // Gathering all copies first means one pen change and two draw calls per kind, however many
    // copies the sheet holds.
    std::vector<QLineF> lines;
    QPainterPath arcs;
    for (const SheetCopy& c : d.copies) {
        // Copies share shapes by index, so each index must lie within the list of shapes.
        const DieDrawing& shape = d.shapes[c.shape];
        // Moves a copy's origin into page coordinates. With the sheet at (20, 30), a scale of 0.25
        // and a copy at (400, 200), the copy starts at (120, 80). The shape's own points are then
        // reduced by the same scale.
        const PagePlacement place{
            {sheet.origin.x + sheet.scale * c.at.x, sheet.origin.y + sheet.scale * c.at.y},
            sheet.scale};
        for (const DieLine& l : shape.lines)
            if (l.kind == kind) lines.emplace_back(p.at(l.a, place), p.at(l.b, place));
        for (const DieArc& a : shape.arcs) {
            if (a.kind != kind) continue;
            const QPointF centre = p.at(a.centre, place);
            // The radius needs the sheet's scale as well as the device's; the centre gets both
            // through the placement.
            const double r = p.units(a.radius * place.scale);
            const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
            arcs.arcMoveTo(box, a.startDeg);
            // The sweep is the end angle less the start angle. Since arcMoveTo opens a new
            // subpath, arcs of different copies are not joined by lines.
            arcs.arcTo(box, a.startDeg, a.endDeg - a.startDeg);
        }
    }
    useCopyPen(p, kind);
    p.painter().drawLines(lines.data(), static_cast<int>(lines.size()));
    p.painter().drawPath(arcs);
}

// The grey ground comes first, as it would hide anything painted before it. The press ranges come
// last and stay visible over the copies.
void paintSheet(PagePainter& p, const SheetDrawing& d, const PagePlacement& place) {
    QPainter& painter = p.painter();
    const QRectF sheet(p.at({d.sheet.left, d.sheet.top}, place),
                       p.at({d.sheet.right, d.sheet.bottom}, place));
    painter.fillRect(sheet, toQColor(kSheetGrey));
    // Without a paper, both its outline and the lines that cut it are left out.
    if (d.hasPaper) {
        p.usePen(kOrange, kOutline);
        painter.drawRect(QRectF(p.at({d.paper.left, d.paper.top}, place),
                                p.at({d.paper.right, d.paper.bottom}, place)));
        p.usePen(kOrange, kCopyRule, kCopyDash);
        for (const DieLine& l : d.paperCuts) p.line(l.a, l.b, place);
    }
    p.usePen(kGrey, kCopyRule);
    painter.drawRect(sheet);
    // Creases go under cuts, so where the two coincide the cut is what shows.
    paintCopies(p, d, place, LineKind::Crease);
    paintCopies(p, d, place, LineKind::Cut);
    for (const SheetPressRange& r : d.ranges) {
        p.usePen(r.colour, kOutline);
        for (const DieLine& l : r.corners) p.line(l.a, l.b, place);
    }
}

void paintLegend(PagePainter& p, const ProofPage& page) {
    for (const ProofLegendEntry& e : page.legend) {
        switch (e.sample) {
            case ProofSample::Cut:
                useCopyPen(p, LineKind::Cut);
                break;
            case ProofSample::Crease:
                useCopyPen(p, LineKind::Crease);
                break;
            case ProofSample::Paper:
                p.usePen(kOrange, kOutline);
                break;
            case ProofSample::PressRange:
                p.usePen(e.colour, kOutline);
                break;
            case ProofSample::Sheet:
                // The sheet's sample is a filled box with from and to as opposite corners; for the
                // other samples these are the ends of a line.
                p.painter().fillRect(QRectF(p.at(e.from), p.at(e.to)), toQColor(kSheetGrey));
                p.usePen(kGrey, kCopyRule);
                p.painter().drawRect(QRectF(p.at(e.from), p.at(e.to)));
                break;
        }
        // The pen chosen in the switch draws the line here. The sheet's sample is already
        // complete, and a line would cross it diagonally.
        if (e.sample != ProofSample::Sheet) p.line(e.from, e.to);
        // A press range's label takes the range's own colour, which ties it to the corner marks on
        // the sheet.
        p.text(e.label, e.sample == ProofSample::PressRange ? e.colour : kBlack);
    }
}

void paintTable(PagePainter& p, const ProofPage& page) {
    // Half the outline's width, 0.1 mm, keeps the table's rules lighter than the drawing.
    p.usePen(kTableRuleColour, kOutline / 2);
    // The rules are drawn first so that text lies over them.
    for (const DieLine& l : page.rules) p.line(l.a, l.b);
    for (const DieText& h : page.headings) p.text(h, kBlack);
    for (const ProofCell& c : page.cells) {
        p.text(c.caption, kCaptionColour);
        p.text(c.value, kBlack);
    }
}

}  // namespace

void paintProofPage(QPainter& painter, const SheetProof& proof, const ProofPage& page,
                    double unitsPerMm) {
    PagePainter p(painter, unitsPerMm);
    painter.fillRect(QRectF(0, 0, page.width * unitsPerMm, page.height * unitsPerMm), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    p.text(page.title, kBlack);
    p.text(page.scaleLabel, kBlack);
    paintSheet(p, proof.drawing, {page.origin, page.scale});
    // An empty note means the layout has nothing to remark on, and nothing is drawn for it.
    if (!page.note.text.empty()) p.text(page.note, kCutColour);
    paintLegend(p, page);
    paintTable(p, page);
}

QByteArray proofPdf(const SheetProof& proof) {
    // The PDF's size is taken from this same layout, so the paper and the painted page agree.
    const ProofPage page = proofPage(proof, kProofPageWidth, kProofPageHeight);
    return onePagePdf(page.width, page.height, toQt(proof.title),
                      [&](QPainter& painter, double unitsPerMm) {
                          paintProofPage(painter, proof, page, unitsPerMm);
                      });
}

}  // namespace tessavir::gui
