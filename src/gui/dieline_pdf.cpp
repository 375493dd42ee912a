/*
 * Paints a laid-out dieline page through one routine that serves both the PDF and the raster
 * picture. Each caller lays the page out first, then hands over a painter and its scale in device
 * units per millimetre. The PDF layout gets a side limit, while the picture lowers its resolution
 * instead.
 */
#include "gui/dieline_pdf.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/export/drawing_page.h"
#include "gui/page_painter.h"
#include "gui/pdf_document.h"
#include "gui/qt_text.h"

namespace tessavir::gui {
namespace {

constexpr double kPicturePixelsPerMm = 4;
// A picture larger than this on its long side is made coarser rather than huge.
constexpr double kLargestPictureSide = 6000;

}  // namespace

void paintDrawingPage(QPainter& painter, const DieDrawing& d, const DrawingPage& page,
                      double unitsPerMm) {
    PagePainter p(painter, unitsPerMm);
    painter.fillRect(QRectF(0, 0, page.width * unitsPerMm, page.height * unitsPerMm), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawing geometry passes through this placement; the title and legend are already in page
    // coordinates and go without it.
    const PagePlacement drawing{page.origin, page.scale};
    // Cut lines come last, so they stay on top where they coincide with creases or dimension
    // lines.
    for (LineKind kind : {LineKind::Dimension, LineKind::Crease, LineKind::Cut}) {
        p.usePen(kind);
        for (const DieLine& l : d.lines)
            if (l.kind == kind) p.line(l.a, l.b, drawing);
        for (const DieArc& a : d.arcs)
            if (a.kind == kind) p.arc(a, drawing);
    }
    for (const DieText& t : d.texts) p.text(t, kLabelColour, drawing);
    p.text(page.title, kBlack);
    for (const LegendEntry& e : page.legend) {
        p.usePen(e.kind);
        p.line(e.from, e.to);
        p.text(e.label, kBlack);
    }
}

QByteArray dielinePdf(const DieDrawing& d) {
    const DrawingPage page = drawingPage(d, kLargestPdfPageSide);
    return onePagePdf(page.width, page.height, toQt(page.title.text),
                      [&](QPainter& painter, double unitsPerMm) {
                          paintDrawingPage(painter, d, page, unitsPerMm);
                      });
}

QImage dielinePicture(const DieDrawing& d) {
    const DrawingPage page = drawingPage(d);
    // The 1.0 keeps the divisor above zero. A 1000 mm side keeps 4 pixels per mm, while 2000 mm
    // gets 6000 / 2000 = 3.
    const double longSide = std::max({page.width, page.height, 1.0});
    const double k = std::min(kPicturePixelsPerMm, kLargestPictureSide / longSide);
    // Rounding up keeps a partial last pixel, and at least 1 avoids a null image that cannot be
    // painted.
    QImage image(std::max(1, static_cast<int>(std::ceil(page.width * k))),
                 std::max(1, static_cast<int>(std::ceil(page.height * k))), QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(std::lround(k * 1000)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(k * 1000)));
    // A new QImage holds undefined pixels, and the page rectangle may cover just part of the last
    // row or column.
    image.fill(Qt::white);
    QPainter painter(&image);
    paintDrawingPage(painter, d, page, k);
    return image;
}

WriteResult writeDielinePdf(const QString& path, const DieDrawing& d) {
    return writeWholeFile(path, dielinePdf(d));
}

}  // namespace tessavir::gui
