#include "core/shell/candidate_quotes.h"

#include <utility>

#include "core/shell/layout_job.h"

namespace tessavir {

CandidatePricer::CandidatePricer(const SearchRequests& requests, const ReferenceData& data,
                                 CandidatePricing pricing)
    : requests_(requests), data_(data), pricing_(std::move(pricing)) {
    // Only the order is compared: the quantity breaks would each price the paper again.
    if (pricing_.page) pricing_.page->breaks = {};
}

std::optional<PricedCandidate> CandidatePricer::price(const RankedRow& row) {
    const auto m = static_cast<std::size_t>(row.method) - 1;
    if (m >= requests_.size() || !requests_[m]) return std::nullopt;
    // One pipeline per method keeps the cut index and the roll choices from row to row.
    if (!pipelines_[m]) pipelines_[m] = std::make_unique<SheetPipeline>(*requests_[m], data_);
    PricedCandidate out;
    out.result = pipelines_[m]->layOut(row.across, row.down);
    SheetRequest request = *requests_[m];
    request.layout.params.acrossCount = row.across;
    request.layout.params.downCount = row.down;
    out.job = jobLayoutOfRun(request, out.result, data_, pricing_.sameArtwork);
    const QuotePageTexts page = pricing_.page ? *pricing_.page : openingQuoteTexts(out.job);
    out.quotation = jobQuotationOf(out.job, pricing_.paper, page, pricing_.prices);
    return out;
}

std::optional<double> CandidatePricer::unitPrice(const RankedRow& row) {
    const std::optional<PricedCandidate> priced = price(row);
    if (!priced || priced->quotation.verdict != QuoteVerdict::Priced) return std::nullopt;
    return priced->quotation.order.unitPrice;
}

}  // namespace tessavir
