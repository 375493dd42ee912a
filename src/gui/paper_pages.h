#pragma once
// The dieline on office paper, painted: true size over several sheets with the marks to join
// them, or scaled to one sheet. The core lays the sheets out; this paints them on a printer or
// into a PDF of several pages.

#include <QByteArray>
#include <QString>

#include "core/export/die_drawing.h"

class QPagedPaintDevice;

namespace tessavir::gui {

enum class PaperWay { TrueSizeTiled, OnePage };

// Paints the dieline into the device's printable area, a sheet after another; the message to
// show when it cannot be done (too many sheets, too small a paper, no device), else empty.
QString paintDielinePages(QPagedPaintDevice& device, const DieDrawing& d, PaperWay way);

// The same as a PDF of A4 sheets with margins of 10 mm; empty when painting failed.
QByteArray dielinePagesPdf(const DieDrawing& d, PaperWay way);

}  // namespace tessavir::gui
