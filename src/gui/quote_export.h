#pragma once
// The quotation document (报价单) saved as a one-page A4 PDF or sent to a printer.

#include <QString>

class QPrinter;

namespace tessavir {
struct QuoteDocument;
}  // namespace tessavir

namespace tessavir::gui {

// Writes the document as a PDF, whole or not at all; the message to show when it cannot, else
// empty.
QString writeQuotePdf(const QString& path, const QuoteDocument& document);

// Paints the document on the printer's page, laid out for its printable area; false when the
// printer cannot be painted on.
bool printQuote(QPrinter& printer, const QuoteDocument& document);

}  // namespace tessavir::gui
