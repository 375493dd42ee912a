#pragma once
// The main window's layout as the tools window's paper cost and quotation need it: the paper of
// each printed sheet, the copies of each piece on it with their rule, and the press.

#include "core/shell/candidate_quotes.h"
#include "core/tools/job_layout.h"

namespace tessavir {

class MainWindow;

// Nothing to price (no plates) when the window shows no layout with a paper. Method 1 of the
// two-piece joint gives two plates, 版1 first; methods 2 and 3 put both pieces on one sheet.
JobLayout jobLayoutOf(MainWindow& w);

// The job's inputs of the quotation besides the layout, as quotationOfWindow prices with them:
// for pricing the candidates of a search alike.
CandidatePricing candidatePricingOf(MainWindow& w);

}  // namespace tessavir
