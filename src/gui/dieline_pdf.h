#pragma once
// The dieline's page (the drawing at true size, its title and legend) painted with Qt, for the
// PDF the customer or the die maker receives and for a picture of it. A drawing too large for a
// PDF page is drawn in the PDF at the stated scale that fits.

#include <QByteArray>
#include <QImage>
#include <QString>

#include "core/export/die_drawing.h"
#include "core/export/drawing_page.h"
#include "core/store/write_result.h"

class QPainter;

namespace tessavir::gui {

// Paints the page laid out for the drawing at `unitsPerMm` device units per millimetre, its
// top-left corner at (0, 0).
void paintDrawingPage(QPainter& painter, const DieDrawing& drawing, const DrawingPage& page,
                      double unitsPerMm);

// A one-page PDF of exactly the page's size in millimetres, fonts embedded, no side longer than
// PDF readers take; empty when painting failed.
QByteArray dielinePdf(const DieDrawing& drawing);

// The page as a picture of 4 pixels per millimetre (fewer for a page too large for that), its
// resolution recorded so that it prints at true size.
QImage dielinePicture(const DieDrawing& drawing);

// Writes the PDF in place of the file; the result says why the file could not be written.
WriteResult writeDielinePdf(const QString& path, const DieDrawing& drawing);

}  // namespace tessavir::gui
