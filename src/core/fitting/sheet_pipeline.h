#pragma once
// The sheet pipeline: a layout request and the reference data in, one result out. The window's
// layout run and the automatic search both go through it, step by step in the window's order:
// the imposed sheet, the paper or roll it is cut from, the utilization, the press. Where the
// window writes a number into a field that a later step reads, the pipeline takes the number as
// the field gives it back (fieldValue), so that both see what the window shows.
//
// The search evaluates up to millions of counts with one pipeline, which keeps what they ask
// again and again: the cuts that hold a long side, the roll chosen for an across size, the
// numbers read back from their texts.

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "core/common/numbers.h"
#include "core/fitting/imposition_frame.h"
#include "core/fitting/paper_fit.h"
#include "core/fitting/sheet_request.h"
#include "core/fitting/sheet_result.h"
#include "core/fitting/utilization.h"
#include "core/store/reference_data.h"

namespace tessavir {

// One count of copies as the search measures it first: the sheet's size.
struct MeasuredSheet {
    double imposedLength = 0;  // 拼后长
    double imposedWidth = 0;   // 拼后宽
    double copies = 0;         // 拼后总拼数
    SheetChoice cut;           // sheet paper by press: the cut that holds the sheet, if any
};

// One count of copies as the search evaluates it: the figures the window's fields would hold
// after the same steps.
struct Evaluation : MeasuredSheet {
    Evaluation() = default;
    explicit Evaluation(const MeasuredSheet& sheet) : MeasuredSheet(sheet) {}
    PaperFit paper;
    bool hasUtilization = false;
    float utilization = 0;  // 纸张利用率
};

class SheetPipeline {
  public:
    SheetPipeline(const SheetRequest& request, const ReferenceData& data);

    // The window's layout run of the request's method and counts.
    SheetResult layOut();
    // The same run with `across` × `down` copies instead: what applying one row of a search
    // shows, for as many rows as are priced, with one pipeline. Whether copies overlap is not
    // looked at (overlapping stays false): pricing does not need it.
    SheetResult layOut(int across, int down);

    // The search's evaluation of `across` × `down` copies of the request's method: the imposed
    // size (the gripper on the longer side, a tie counting as landscape), the paper and the
    // utilization. In two steps, since the search needs the paper only for the sheets the press
    // or the paper takes.
    MeasuredSheet imposedSize(int across, int down);
    void completePaperAndUtilization(Evaluation& e);
    Evaluation evaluate(int across, int down);

  private:
    // The paper steps on numbers: the window's figures and the search's evaluations alike.
    PaperFit customPaperFit(double copies) const;
    PaperFit sheetPaperFit(const SheetChoice& cut, double copies);
    PaperFit rollPaperFit(double sheetLength, double sheetWidth, double copies);
    PaperFit typedRollFit(const std::string& width, double sheetLength, double sheetWidth,
                          double copies);
    void countRoll(PaperFit& p, int sheetsAcross, double along, double copies);
    SheetChoice cutFor(double sheetLength, double sheetWidth);
    const RollPick& rollFor(double across);
    std::optional<float> rate(const PaperFit& paper, const SheetRating& rating) const;
    const SheetRating& slotRating(int slot);

    // The window's run, step by step on its figures.
    void layOutBlock(SheetResult& out, const BlockLayout& block);
    void layOutPlates(SheetResult& out);
    // The paper of the sheet on screen, or of the other plate of a two-piece joint.
    PaperFit fitPaper(SheetResult& out, bool otherPlate);
    // The paper into the fields the paper steps write.
    void showPaper(SheetFigures& f, const PaperFit& fit, const std::string& typedWidth);

    // fieldValue, remembered for the numbers that need their text.
    double throughField(double value) {
        return isWholeFieldNumber(value) ? fieldValue(value) : throughText(value);
    }
    double throughText(double value);

    SheetRequest request_;
    LayoutRequest counted_;  // the request's layout, with the counts an evaluation sets
    const ReferenceData& data_;
    SheetMargins margins_;
    float area_ = 0;
    CutIndex cuts_;
    RollWidths rollWidths_;
    std::unordered_map<std::uint64_t, RollPick> rolls_;
    std::array<std::optional<SheetRating>, kCutSlotCount + 1> slotRatings_;
    SheetRating captionRating_;  // of the caption the request finds
    double customWidth_ = 0;     // the custom paper's length, which 卷筒宽 shows
    double customLength_ = 0;
    std::unordered_map<std::uint64_t, double> fieldValues_;
    bool lookForOverlaps_ = true;
};

// The window's layout run.
SheetResult runSheetPipeline(const SheetRequest& request, const ReferenceData& data);

// 纸张利用率 for the paper the figures show: the roll piece or the custom paper by its size, sheet
// paper by the full sheet its caption names; empty without a paper or a count of copies.
Figure shownUtilization(const SheetRequest& request, const SheetFigures& figures,
                        const CutTable& cuts);

// The same job with the other plate of a two-piece joint on screen.
SheetRequest otherPlateRequest(const SheetRequest& request);

}  // namespace tessavir
