#pragma once
// One layout of the automatic search evaluated without drawing: its imposed size, the paper or
// roll it is cut from and its utilization, exactly as the window's fields would hold them after
// the same steps (sizes written as texts and read back, the utilization rounded to one decimal
// and held as a 32-bit float), but computed from numbers, with what the search repeats worked
// out once.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/fitting/search_plan.h"
#include "core/fitting/utilization.h"
#include "core/imposition/method1.h"
#include "core/store/reference_data.h"

namespace tessavir {

// What the evaluation of a layout reads from the window: everything but the two counts.
struct SearchState {
    SearchMode mode = SearchMode::ByPress;
    LayoutRequest request;  // style, dimensions, gaps and margins, two-piece and plate state
    LayoutMethod method = LayoutMethod::One;
    bool methodSelected = true;            // false: no method radio selected, nothing is laid out
    bool workAndTurn = false;              // 自翻版选择框
    bool sheetPaper = false;               // 不使用卷筒纸
    bool grainChanged = false;             // 改纸纹
    std::string paperCaption;              // 纸张尺寸 when the evaluation begins
    PlatePiece piece = PlatePiece::Whole;  // the piece whose material is rated
};

// The result fields after one evaluation, as numbers.
struct Evaluation {
    double imposedLength = 0;  // 拼后长
    double imposedWidth = 0;   // 拼后宽
    double copies = 0;         // 拼后总拼数
    bool paperFound = false;   // 卷筒宽 is not empty
    int sheetSlot = 0;         // sheet paper: the cut chosen (0 none)
    double paperWidth = 0;     // 卷筒宽
    double paperLength = 0;    // 卷筒长
    bool hasPaperLength = false;
    double totalCopies = 0;  // 总拼数
    bool hasUtilization = false;
    float utilization = 0;  // 纸张利用率
};

class LayoutEvaluator {
  public:
    LayoutEvaluator(const SearchState& state, const ReferenceData& data);

    Evaluation evaluate(int across, int down);

    // The same in two steps, for the search, which needs the paper and the utilization only of
    // the layouts the press or paper takes: the imposed size (and on sheet paper the cut that
    // holds it), then the rest.
    Evaluation imposedSize(int across, int down);
    void completePaperAndUtilization(Evaluation& e);

  private:
    struct RollPick {
        double width = 0;
        int sheetsAcross = 0;
    };
    struct CutEntry {
        int slot;
        double length, width, area;
    };
    // The cuts long enough for one long side, by width, each with the best cut (smallest area,
    // highest slot among equals) of itself and every wider one.
    struct CutsByWidth {
        std::vector<double> widths;
        std::vector<int> bestFromHere;
    };
    struct SlotRating {  // the full sheet a cut's caption rates the paper on
        double length = 0, width = 0, divisor = 0;
    };

    double throughText(double value);
    CutsByWidth cutsFor(double longSide) const;
    int chooseCut(double longSide, double shortSide);
    const RollPick& pickRoll(double across);
    void fitPaper(Evaluation& e);
    void rate(Evaluation& e);

    SearchState state_;
    const ReferenceData& data_;
    float area_ = 0;
    std::vector<CutEntry> cuts_;
    std::unordered_map<std::uint64_t, CutsByWidth> cutsByLongSide_;
    const CutsByWidth* lastCuts_ = nullptr;  // the long side met last, met again most often
    std::uint64_t lastLongSide_ = 0;
    std::vector<SlotRating> slotRatings_;
    std::vector<double> ascendingWidths_;
    double largestWidth_ = 0;
    double customWidth_ = 0, customLength_ = 0;
    bool customPaperEmpty_ = true;
    RatedPaper customRating_;
    std::unordered_map<std::uint64_t, double> texts_;
    std::unordered_map<std::uint64_t, RollPick> rolls_;
};

}  // namespace tessavir
