#include "gui/quote_export.h"

#include <QPrinter>

#include "core/export/exporter.h"
#include "core/export/quote_page.h"
#include "gui/page_painter.h"
#include "gui/page_print.h"
#include "gui/pdf_document.h"

namespace tessavir::gui {

QString writeQuotePdf(const QString& path, const QuoteDocument& document) {
    const WriteResult written = writeWholeFile(path, quoteFile(document, QtPagePainting()));
    if (!written) return cannotWriteMessage(path, written);
    return {};
}

bool printQuote(QPrinter& printer, const QuoteDocument& document) {
    return printPage(printer, [&](double width, double height) {
        return quotePicture(document, width, height);
    });
}

}  // namespace tessavir::gui
