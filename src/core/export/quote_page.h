#pragma once
// The quotation document laid out on one page, top down: the shop, the title, the job, the
// product beside a small picture of its dieline, the price, the quantity breaks, the cost lines
// when asked for, the date the prices hold to and the note. Long texts wrap and are cut short
// rather than run off the page; the note takes what room is left at the bottom.

#include "core/export/page_picture.h"
#include "core/export/quote_document.h"

namespace tessavir {

// The document on a page of the given size in millimetres (A4 upright for the PDF).
PagePicture quotePicture(const QuoteDocument& document, double pageWidth, double pageHeight);

}  // namespace tessavir
