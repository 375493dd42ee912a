#pragma once
// A laid-out page sent to a printer, laid out anew for the printer's printable area.

#include <functional>

#include "core/export/page_picture.h"

class QPrinter;

namespace tessavir::gui {

// Paints the page that `layOut` makes for the printer's printable area, given in millimetres;
// false when the printer cannot be painted on.
bool printPage(QPrinter& printer,
               const std::function<PagePicture(double widthMm, double heightMm)>& layOut);

}  // namespace tessavir::gui
