// Stands in for the quotation page's glue to the main window until that is part of the program:
// the glue defines quotationOfWindow and this file goes.

#include "core/shell/window_quote_document.h"

namespace tessavir {

std::optional<WindowQuotation> quotationOfWindow(MainWindow&) {
    return std::nullopt;
}

}  // namespace tessavir
