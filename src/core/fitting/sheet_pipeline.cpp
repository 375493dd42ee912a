#include "core/fitting/sheet_pipeline.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "core/check/layout_overlap.h"
#include "core/common/numbers.h"
#include "core/imposition/layout_size.h"
#include "core/imposition/method_worker.h"
#include "core/imposition/two_piece.h"

namespace tessavir {
namespace {

// The integer value of a count, kept inside int.
int wholeCount(double value) {
    if (!std::isfinite(value)) return 0;
    const double limit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(value), -limit, limit));
}

// The piece whose material is rated: with the joint on, method 1 prints each piece on a plate.
PlatePiece ratedPiece(const SheetRequest& r) {
    return platePieceOf(r.layout.twoPiece, r.method == LayoutMethod::One,
                        r.layout.plate == Plate::One, r.layout.plate == Plate::Two);
}

// placeBlock for a block; a card printed work-and-turn takes the second gripper.
PlacedSheet placed(const LayoutRequest& layout, const BlockLayout& block, bool workAndTurn) {
    return {layout, block,
            placeBlock(block.extentAcross, block.extentDown, layout.params,
                       block.cardMargins && workAndTurn)};
}

// The sheet of one piece of a two-piece joint.
ImposedSize pieceSheet(const LayoutRequest& layout, CopyPiece piece) {
    const BoxDimensions& d = layout.dims;
    return placeBlock(toExtent(d.glue + d.length + d.width),
                      toExtent(pieceHeight(layout.style, d, piece)), layout.params)
        .size;
}

// The paper as the result fields show it.
PaperFit shownPaper(const SheetFigures& f) {
    PaperFit p;
    p.found = f.paperWidth.shown();
    p.width = f.paperWidth.value();
    p.hasLength = f.paperLength.shown();
    p.length = f.paperLength.value();
    p.hasCopies = f.totalCopies.shown();
    p.totalCopies = f.totalCopies.value();
    return p;
}

// 纸张利用率 of a paper; without a paper, or without copies counted on it, nothing is shown.
std::optional<float> ratePaper(float area, bool sheetPaper, const PaperFit& paper,
                               const SheetRating& sheet) {
    if (!paper.found || !paper.hasCopies) return std::nullopt;
    const Utilization u =
        utilizationOnPaper(area, paper.totalCopies, sheetPaper, paper.length, paper.width, sheet);
    if (!u.valid) return std::nullopt;
    return u.percent;
}

void showSheet(SheetFigures& f, const ImposedSize& size) {
    f.imposedLength = Figure::number(size.imposedLength);
    f.imposedWidth = Figure::number(size.imposedWidth);
}

void showOtherPlateSheet(SheetFigures& f, const LayoutRequest& layout) {
    const ImposedSize other =
        pieceSheet(layout, plateToPiece(layout.style, otherPlate(layout.plate)));
    f.otherPlate.imposedLength = Figure::number(other.imposedLength);
    f.otherPlate.imposedWidth = Figure::number(other.imposedWidth);
}

// The layout of a request whose copies the search only measures.
LayoutRequest measuredOnly(LayoutRequest layout) {
    layout.placeCopies = false;
    return layout;
}

}  // namespace

SheetPipeline::SheetPipeline(const SheetRequest& request, const ReferenceData& data)
    : request_(request),
      counted_(measuredOnly(request.layout)),
      data_(data),
      margins_{request.layout.params.gripper, request.layout.params.trim, request.workAndTurn},
      area_(materialAreaOf(request.layout.style, request.layout.dims, ratedPiece(request))),
      cuts_(data.cuts),
      rollWidths_(data.rollWidths),
      captionRating_(sheetRatingOf(request.before.paperCaption, data.cuts)),
      customWidth_(toNumber(data.customPaperLength)),
      customLength_(toNumber(data.customPaperWidth)) {}

double SheetPipeline::throughText(double value) {
    const std::uint64_t key = std::bit_cast<std::uint64_t>(value);
    const auto it = fieldValues_.find(key);
    if (it != fieldValues_.end()) return it->second;
    return fieldValues_.emplace(key, fieldValue(value)).first->second;
}

// ---- The paper steps ------------------------------------------------------------------------

SheetChoice SheetPipeline::cutFor(double sheetLength, double sheetWidth) {
    // The long side goes along the stored length; both sides as 32-bit floats.
    const float length = toFloat(sheetLength), width = toFloat(sheetWidth);
    return cuts_.choose(std::max(length, width), std::min(length, width));
}

const RollPick& SheetPipeline::rollFor(double across) {
    const std::uint64_t key = std::bit_cast<std::uint64_t>(across);
    const auto it = rolls_.find(key);
    if (it != rolls_.end()) return it->second;
    return rolls_.emplace(key, pickRoll(rollWidths_, across)).first->second;
}

PaperFit SheetPipeline::customPaperFit(double copies) const {
    // The custom paper takes the sheet as it is: its length is the first paper field.
    PaperFit p;
    p.source = PaperSource::Custom;
    p.found = !data_.customPaperLength.empty();
    p.width = customWidth_;
    p.hasLength = !data_.customPaperWidth.empty();
    p.length = customLength_;
    p.hasCopies = true;
    p.totalCopies = copies;
    return p;
}

PaperFit SheetPipeline::sheetPaperFit(const SheetChoice& cut, double copies) {
    PaperFit p;
    p.source = PaperSource::Sheet;
    if (cut.slot == 0) {
        p.verdict = PaperVerdict::NoSheet;
        return p;
    }
    // A full sheet is shown at its nominal size.
    const double shown = isFullSheetSlot(cut.slot) ? kFullSheetTrim : 0;
    p.found = true;
    p.width = throughField(cut.length + shown);
    p.hasLength = true;
    p.length = throughField(cut.width + shown);
    p.hasCopies = true;  // one imposed sheet per paper
    p.totalCopies = copies;
    p.cutSlot = cut.slot;
    p.cutArea = cut.area;
    return p;
}

PaperFit SheetPipeline::rollPaperFit(double sheetLength, double sheetWidth, double copies) {
    // By default the imposed length runs along the roll; a changed grain turns it across.
    const bool turned = request_.grainChanged;
    const double across = turned ? sheetLength : sheetWidth;
    const double along = turned ? sheetWidth : sheetLength;
    PaperFit p;
    p.source = PaperSource::Roll;
    p.widerThanEveryRoll = widerThanEveryRoll(rollWidths_, across);
    const RollPick& pick = rollFor(across);
    if (pick.sheetsAcross == 0) {
        p.verdict = PaperVerdict::NoRoll;
        return p;
    }
    p.found = true;
    p.width = throughField(pick.width);
    countRoll(p, pick.sheetsAcross, along, copies);
    return p;
}

PaperFit SheetPipeline::typedRollFit(const std::string& width, double sheetLength,
                                     double sheetWidth, double copies) {
    const bool turned = request_.grainChanged;
    const double across = turned ? sheetLength : sheetWidth;
    const double along = turned ? sheetWidth : sheetLength;
    PaperFit p;
    p.source = PaperSource::TypedRoll;
    p.found = !width.empty();
    p.width = toNumber(width);
    const int sheets = rollOfWidth(p.width, across, along, data_.minimumCutSetting).sheetsAcross;
    if (sheets == 0) {
        p.verdict = PaperVerdict::TypedRollTooNarrow;
        return p;
    }
    countRoll(p, sheets, along, copies);
    return p;
}

void SheetPipeline::countRoll(PaperFit& p, int sheetsAcross, double along, double copies) {
    // 总拼数 is written for the sheets across, then read back and multiplied by the rows.
    p.sheetsAcross = sheetsAcross;
    p.hasCopies = true;
    p.totalCopies = throughField(sheetsAcross * copies);
    const RollPiece piece = cutRollPiece(along, data_.minimumCutSetting);
    p.rowsAlong = piece.rowsAlong;
    if (!piece.hasLength) return;
    p.hasLength = true;
    p.length = throughField(piece.length);
    p.totalCopies = throughField(p.totalCopies * piece.rowsAlong);
}

const SheetRating& SheetPipeline::slotRating(int slot) {
    std::optional<SheetRating>& rating = slotRatings_[static_cast<std::size_t>(slot)];
    if (!rating) rating = sheetRatingOf(cutLabelOfSlot(slot), data_.cuts);
    return *rating;
}

std::optional<float> SheetPipeline::rate(const PaperFit& paper, const SheetRating& sheet) const {
    return ratePaper(area_, request_.sheetPaper, paper, sheet);
}

// ---- The search -----------------------------------------------------------------------------

MeasuredSheet SheetPipeline::imposedSize(int across, int down) {
    MeasuredSheet e;
    counted_.params.acrossCount = across;
    counted_.params.downCount = down;
    BlockExtents block;
    const BlockLayout laid = layoutFor(request_.method, counted_);
    if (laid.laidOut) block = {laid.extentAcross, laid.extentDown};
    const SheetSize size = imposedSizeFrom(block, margins_, across, down);
    e.imposedLength = throughField(size.length);
    e.imposedWidth = throughField(size.width);
    e.copies = throughField(static_cast<double>(across) * down);
    if (request_.mode != ImpositionMode::ByPaper && request_.sheetPaper)
        e.cut = cutFor(e.imposedLength, e.imposedWidth);
    return e;
}

void SheetPipeline::completePaperAndUtilization(Evaluation& e) {
    if (request_.mode == ImpositionMode::ByPaper)
        e.paper = customPaperFit(e.copies);
    else if (request_.sheetPaper)
        e.paper = sheetPaperFit(e.cut, e.copies);
    else
        e.paper = rollPaperFit(e.imposedLength, e.imposedWidth, e.copies);
    // Sheet paper is rated on the full sheet of the cut chosen, whose name the paper button
    // takes.
    const SheetRating& sheet = e.paper.cutSlot ? slotRating(e.paper.cutSlot) : captionRating_;
    const std::optional<float> u = rate(e.paper, sheet);
    e.hasUtilization = u.has_value();
    e.utilization = u.value_or(0);
}

Evaluation SheetPipeline::evaluate(int across, int down) {
    Evaluation e(imposedSize(across, down));
    completePaperAndUtilization(e);
    return e;
}

// ---- The window's layout run ----------------------------------------------------------------

SheetResult SheetPipeline::layOut() {
    const SheetRequest& r = request_;
    const ImpositionParams& params = r.layout.params;
    SheetResult out;
    SheetFigures& f = out.figures;
    f = r.before;
    f.otherPlate = {};

    // The scale follows the sheet of the whole counts; a method that lays nothing out keeps the
    // scale and the sheet shown.
    LayoutRequest whole = r.layout;
    whole.params.acrossCount = std::trunc(params.acrossCount);
    whole.params.downCount = std::trunc(params.downCount);
    const BlockLayout scaleBlock = layoutFor(r.method, whole);
    if (scaleBlock.laidOut) {
        const SheetSize s =
            imposedSizeFrom({scaleBlock.extentAcross, scaleBlock.extentDown}, margins_,
                            wholeCount(params.acrossCount), wholeCount(params.downCount));
        f.imposedLength = Figure::number(s.length);
        f.imposedWidth = Figure::number(s.width);
        out.drawScale = drawScaleFor(f.imposedLength.value(), f.imposedWidth.value());
    }

    const bool plates = r.method == LayoutMethod::One && printsOnPlates(r.layout);
    if (plates) {
        layOutPlates(out);
    } else {
        const bool wholeCounts = whole.params.acrossCount == params.acrossCount &&
                                 whole.params.downCount == params.downCount;
        layOutBlock(out, wholeCounts ? scaleBlock : layoutFor(r.method, r.layout));
    }
    if (!out.hasSize) {
        f.imposedLength = Figure();
        f.imposedWidth = Figure();
        return out;
    }

    f.copiesPerSheet = Figure::number(params.acrossCount * params.downCount);
    // With no plate selected nothing was laid out, so there is no other plate to fit.
    if (plates && plateToPiece(r.layout.style, r.layout.plate) != CopyPiece::WholeCopy) {
        out.otherPlatePaper = fitPaper(out, true);
        f.otherPlate.paperWidth = f.paperWidth;
        f.otherPlate.paperLength = f.paperLength;
        f.otherPlate.totalCopies = f.totalCopies;
        f.otherPlate.cutSlot = f.cutSlot;
    }
    out.paper = fitPaper(out, false);

    f.utilization = shownUtilization(r, f, data_.cuts);

    out.press = fitPressTo(data_.presses, toFloat(f.imposedLength.value()),
                           toFloat(f.imposedWidth.value()));
    if (out.press.smallestArea) {
        f.fitArea = Figure::number(*out.press.smallestArea);
        // Classes of equal area are suggested in turn; the last one stays.
        f.suggestedPress = Figure::number(pressNumber(out.press.suggested.back()));
    } else {
        out.misfits.push_back(FittingMisfit::LargerThanEveryPress);
    }
    out.structureNote =
        structureNote({r.layout.style, r.method == LayoutMethod::One,
                       r.method == LayoutMethod::Three, r.layout.twoPiece, params.downCount});
    return out;
}

SheetResult SheetPipeline::layOut(int across, int down) {
    request_.layout.params.acrossCount = across;
    request_.layout.params.downCount = down;
    lookForOverlaps_ = false;
    SheetResult out = layOut();
    lookForOverlaps_ = true;
    return out;
}

void SheetPipeline::layOutBlock(SheetResult& out, const BlockLayout& block) {
    const SheetRequest& r = request_;
    // A method without a worker for the style leaves the sheet shown.
    if (!block.laidOut) return;
    out.hasSize = layoutHasSize(r.layout.style, r.layout.dims, block, r.layout.params,
                                block.cardMargins && r.workAndTurn);
    if (!out.hasSize) return;
    out.sheet = placed(r.layout, block, r.workAndTurn);
    showSheet(out.figures, out.sheet->placed.size);
    if (lookForOverlaps_)
        out.overlapping = checkOverlaps(block, r.layout.style, r.layout.dims).overlaps;
}

void SheetPipeline::layOutPlates(SheetResult& out) {
    const LayoutRequest& layout = request_.layout;
    // A plate carries one piece: only its flat can lack a size.
    out.hasSize = flatHasSize(layout.style, layout.dims);
    if (!out.hasSize) return;
    const auto plate = [&](const LayoutRequest& l) -> std::optional<PlacedSheet> {
        const BlockLayout block = method1Layout(l);
        if (!block.laidOut) return std::nullopt;
        return placed(l, block, request_.workAndTurn);
    };
    if (layout.plate != Plate::None) {
        // The other plate first, for the composite canvas.
        LayoutRequest other = layout;
        other.plate = otherPlate(layout.plate);
        out.otherPlateSheet = plate(other);
    }
    // With no plate selected only the carton and the bag, whose plates are alike, have a piece.
    out.sheet = plate(layout);
    if (!out.sheet) return;
    showSheet(out.figures, out.sheet->placed.size);
    showOtherPlateSheet(out.figures, layout);
}

PaperFit SheetPipeline::fitPaper(SheetResult& out, bool otherPlate) {
    const SheetRequest& r = request_;
    SheetFigures& f = out.figures;
    // The other plate's sheet stands in the main fields while its paper is fitted, on sheet
    // paper or a roll whatever the mode.
    const Figure& length = otherPlate ? f.otherPlate.imposedLength : f.imposedLength;
    const Figure& width = otherPlate ? f.otherPlate.imposedWidth : f.imposedWidth;
    const double copies = f.copiesPerSheet.value();
    PaperFit fit;
    if (!otherPlate && r.mode == ImpositionMode::ByPaper) {
        fit = customPaperFit(copies);
    } else if (!length.shown() || !width.shown()) {
        return fit;  // no sheet: nothing is tried
    } else if (r.sheetPaper) {
        fit = sheetPaperFit(cutFor(length.value(), width.value()), copies);
        if (!fit.found) out.misfits.push_back(FittingMisfit::LargerThanEveryCut);
    } else if (!otherPlate && r.mode == ImpositionMode::Manual && r.typedRollWidth) {
        // While the user types a roll width, the roll is that width.
        fit = typedRollFit(*r.typedRollWidth, length.value(), width.value(), copies);
        showPaper(f, fit, *r.typedRollWidth);
        return fit;
    } else {
        fit = rollPaperFit(length.value(), width.value(), copies);
        if (fit.widerThanEveryRoll) out.misfits.push_back(FittingMisfit::WiderThanEveryRoll);
        // The user overtyped this width in manual mode: the typed one is shown, and counted,
        // whenever this one is chosen. Nothing chosen shows nothing, whatever pair is stored.
        if (r.mode == ImpositionMode::Manual && fit.found &&
            formatNumber(fit.width) == data_.replacedRollWidth) {
            showPaper(f, fit, {});
            const bool wider = fit.widerThanEveryRoll;
            fit = typedRollFit(data_.typedRollWidth, length.value(), width.value(), copies);
            fit.widerThanEveryRoll = wider;
            showPaper(f, fit, data_.typedRollWidth);
            return fit;
        }
    }
    showPaper(f, fit, {});
    return fit;
}

void SheetPipeline::showPaper(SheetFigures& f, const PaperFit& fit, const std::string& typedWidth) {
    const auto orNone = [](bool shown, double value) {
        return shown ? Figure::number(value) : Figure();
    };
    switch (fit.source) {
        case PaperSource::None:
            return;
        case PaperSource::Custom:
            f.paperWidth = Figure::text(data_.customPaperLength);
            f.paperLength = Figure::text(data_.customPaperWidth);
            f.totalCopies = f.copiesPerSheet;
            return;
        case PaperSource::Sheet:
            f.cutSlot = Figure();
            if (fit.found) {
                f.fitArea = Figure::number(fit.cutArea);
                f.paperCaption = cutLabelOfSlot(fit.cutSlot);
                f.cutSlot = Figure::number(fit.cutSlot);
            }
            f.paperWidth = orNone(fit.found, fit.width);
            f.paperLength = orNone(fit.found, fit.length);
            f.totalCopies = fit.found ? f.copiesPerSheet : Figure();
            return;
        case PaperSource::Roll:
            f.paperWidth = orNone(fit.found, fit.width);
            f.fitArea = Figure::number(static_cast<double>(data_.rollWidths.size()));
            break;
        case PaperSource::TypedRoll:
            f.paperWidth = Figure::text(typedWidth);
            break;
    }
    f.paperLength = orNone(fit.hasLength, fit.length);
    f.totalCopies = orNone(fit.hasCopies, fit.totalCopies);
}

Figure shownUtilization(const SheetRequest& request, const SheetFigures& f, const CutTable& cuts) {
    const float area =
        materialAreaOf(request.layout.style, request.layout.dims, ratedPiece(request));
    const SheetRating sheet =
        request.sheetPaper ? sheetRatingOf(f.paperCaption, cuts) : SheetRating{};
    const std::optional<float> u = ratePaper(area, request.sheetPaper, shownPaper(f), sheet);
    return u ? Figure::percent(*u) : Figure();
}

SheetResult runSheetPipeline(const SheetRequest& request, const ReferenceData& data) {
    return SheetPipeline(request, data).layOut();
}

SheetRequest otherPlateRequest(const SheetRequest& request) {
    SheetRequest other = request;
    other.layout.plate = otherPlate(request.layout.plate);
    return other;
}

}  // namespace tessavir
