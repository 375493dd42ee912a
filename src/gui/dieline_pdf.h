#pragma once
// The dieline's page (the drawing at true size, its title and legend) painted with Qt, for the
// PDF the customer or the die maker receives and for a picture of it.

#include <QByteArray>
#include <QImage>
#include <QString>

#include "core/export/die_drawing.h"

class QPainter;

namespace tessavir::gui {

// Paints the page at `unitsPerMm` device units per millimetre, its top-left corner at (0, 0).
void paintDrawingPage(QPainter& painter, const DieDrawing& drawing, double unitsPerMm);

// A one-page PDF of exactly the page's size in millimetres, fonts embedded; empty when painting
// failed.
QByteArray dielinePdf(const DieDrawing& drawing);

// The page as a picture of 4 pixels per millimetre (fewer for a page too large for that), its
// resolution recorded so that it prints at true size.
QImage dielinePicture(const DieDrawing& drawing);

// Writes the PDF in place of the file; false when the file cannot be written.
bool writeDielinePdf(const QString& path, const DieDrawing& drawing);

}  // namespace tessavir::gui
