// The automatic search evaluates its candidates from numbers; the window's own procedure writes
// each size as a text and reads it back. On many generated windows the two must agree, layout by
// layout, candidate by candidate and in the ranking.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "../support/field_steps.h"
#include "../support/file_bytes.h"
#include "../support/main_window_test.h"
#include "../support/settings_file.h"
#include "../support/slow_search.h"
#include "core/common/numbers.h"
#include "core/fitting/candidate_ranking.h"
#include "core/fitting/layout_search.h"
#include "core/fitting/sheet_pipeline.h"
#include "core/imposition/method_choices.h"
#include "core/shell/layout_fields.h"
#include "core/shell/main_window_control_names.h"
#include "core/store/ini_file.h"
#include "core/store/settings_store.h"

namespace tessavir::testing {
namespace {

// Builds random but repeatable window states and checks that the numeric search and the one
// working through the window's fields give identical results. RandomWindow draws a state from a
// seed: draw() fills fields, switches and the settings file and returns the mode, choices() lists
// the method and two-piece combinations the drawn style offers, and apply() sets one of them.
// draw() must come first, since choices() reads the style it set, and apply() must precede the
// reading of each request. One test compares single layouts, the other whole enumerations and
// their rankings.
class RandomWindow {
  public:
    RandomWindow(MainWindow& w, unsigned seed) : w_(w), rng_(seed) {}

    // A window state and settings drawn at random; returns the search mode.
    SearchMode draw() {
        const BoxStyle style = styleFromIndex(pick(0, 12));
        w_.style = style;
        const bool typed = isTypedFlatStyle(style);
        // Box fields may be zero only for the typed flat styles, whose flat size then starts at
        // 10; for the other styles the flat size may be zero instead.
        for (ControlName name : main_ctl::kBoxFields) set(name, size(typed ? 0 : 15, 220));
        set("锁舌", chance(0.3) ? "0" : size(0, 60));
        set("插舌", size(0, 40));
        set("展开长", size(typed ? 10 : 0, 500));
        set("展开宽", size(typed ? 10 : 0, 400));
        set("横间距", size(0, 12));
        set("竖间距", size(0, 12));
        set("咬口", size(0, 20));
        set("修边", size(0, 12));

        const SearchMode mode = chance(0.5) ? SearchMode::ByPress : SearchMode::ByPaper;
        // The second draw happens only in press mode, so the mode also shifts which random numbers
        // all later fields receive.
        check("不使用卷筒纸", mode == SearchMode::ByPress && chance(0.5));
        check("改纸纹", chance(0.3));
        check("自翻版选择框",
              (style == BoxStyle::CardDouble || style == BoxStyle::CardMounted) && chance(0.5));
        w_.form.at("纸张尺寸").caption = mode == SearchMode::ByPaper ? "自定义" : "正大度";
        for (const char* radio : {"手工", "按印刷机", "按纸张"}) check(radio, false);
        check(mode == SearchMode::ByPress ? "按印刷机" : "按纸张", true);

        const char* const classes[] = {"00", "1", "2", "3", "4", "", "9"};
        setting("印刷尺寸范围", "自动拼版", classes[pick(0, 6)]);
        // Limits are drawn independently, so a range can contradict itself, such as a minimum
        // length of 400 over a maximum of 300. Both sides must still agree on it.
        for (const char* custom : {"自定义1", "自定义2"}) {
            const std::string p = custom;
            setting("印刷尺寸范围", p + "最大长", chance(0.2) ? "" : size(300, 1600));
            setting("印刷尺寸范围", p + "最大宽", size(200, 1100));
            setting("印刷尺寸范围", p + "最小长", chance(0.5) ? "0" : size(0, 400));
            setting("印刷尺寸范围", p + "最小宽", size(0, 300));
        }
        // Besides a plain list these hold a repeated width, zero, a negative number, an empty
        // text, a word that is no number and a fraction.
        const char* const widths[] = {"889,787,1092,1194,880,1575", "1000,1000,500", "0,-3,700", "",
                                      "1230,x,615.5"};
        setting("卷筒纸尺寸", "卷筒纸尺寸", widths[pick(0, 4)]);
        const char* const minimumCuts[] = {"0", "1", "2", ""};
        setting("卷筒纸", "卷筒纸最短长度", minimumCuts[pick(0, 3)]);
        setting("按纸张自动拼版", "长", chance(0.1) ? "" : size(200, 1400));
        setting("按纸张自动拼版", "宽", chance(0.1) ? "abc" : size(150, 1000));
        // Now and then one cut of the table is changed, as the paper window allows.
        if (chance(0.3)) {
            const std::string slot = std::to_string(pick(1, 95));
            setting("长", slot, size(100, 1300));
            setting("宽", slot, size(100, 900));
        }
        // Written in one go, without the flush to the disk that each stored setting costs.
        std::string text = readBytes(w_.files.settingsPath());
        // Entries are applied in the order they were queued. An empty value removes its key, so
        // the blank choices above test a missing entry, not one with an empty text.
        for (const auto& [section, key, value] : pending_) {
            if (value.empty())
                removeProfileKey(text, hexEncodeText(section), hexEncodeText(key));
            else
                setProfileValue(text, hexEncodeText(section), hexEncodeText(key),
                                hexEncodeText(value));
        }
        // The text began as the file's present content, so table cuts changed by an earlier seed
        // stay changed. A seed run alone may therefore start from another table than it does
        // within the loop.
        writeBytes(w_.files.settingsPath(), text);
        pending_.clear();
        return mode;
    }

    // The method radios and the two-piece state a phase of the search would set.
    struct Choice {
        LayoutMethod method;
        bool twoPiece;
    };
    // Whole-copy methods come first, then the two-piece ones if the style allows them. With 4 and
    // 2 methods offered this gives six choices: 1 to 4 whole, then 1 and 2 in two pieces.
    std::vector<Choice> choices() {
        std::vector<Choice> out;
        const int whole = offeredMethodCount(w_.style, false);
        for (int m = 1; m <= whole; ++m) out.push_back({static_cast<LayoutMethod>(m), false});
        if (allowsTwoPiece(w_.style))
            for (int m = 1; m <= offeredMethodCount(w_.style, true); ++m)
                out.push_back({static_cast<LayoutMethod>(m), true});
        return out;
    }
    // Sets all four method radios, so nothing of the previous choice remains: method 3 turns 拼法3
    // on and the other three off.
    void apply(const Choice& c) {
        for (int m = 1; m <= 4; ++m)
            check("拼法" + std::to_string(m), static_cast<int>(c.method) == m);
        check("两片接", c.twoPiece);
        // About 80% of choices have 版1 on, 10% 版2 and 10% neither; both are never on together.
        const bool plateOne = !chance(0.2);
        check("版1", plateOne);
        check("版2", !plateOne && chance(0.5));
    }

  private:
    // Both ends are included, so a pick that indexes an array must end at its size minus one.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    // Mostly whole millimetres, now and then a fraction as a pasted text may carry.
    std::string size(int low, int high) {
        // The fraction is added after the pick, so a size can pass its upper bound: 220 may become
        // 220.3333.
        const int whole = pick(low, high);
        if (!chance(0.1)) return std::to_string(whole);
        const char* const fractions[] = {".5", ".25", ".1", ".3333"};
        return std::to_string(whole) + fractions[pick(0, 3)];
    }
    void set(const std::string& name, const std::string& text) { w_.form.at(name).text = text; }
    void check(const std::string& name, bool on) { w_.form.at(name).checked = on; }
    // Only queues the entry; the settings file changes when draw() writes the whole batch.
    void setting(const std::string& section, const std::string& key, const std::string& value) {
        pending_.push_back({section, key, value});
    }

    MainWindow& w_;
    std::vector<SettingEntry> pending_;
    // The one source of chance, so a draw added or moved changes everything drawn after it for the
    // same seed. The standard fixes this generator's output but not that of the distributions, so
    // another standard library may draw other windows.
    std::mt19937 rng_;
};

// Each test gets one window that all its seeds redraw, so whatever draw() and apply() don't set
// carries over from one seed to the next.
struct SearchExactness : MainWindowTest {
    void SetUp() override {
        prepareProgramFiles(window.files, window.settings);
        window.initialise();
    }
};

// Each layout: the sizes, the paper and the utilization the fields end with.
TEST_F(SearchExactness, EachEvaluationMatchesTheFieldsItWouldFill) {
    for (unsigned seed = 1; seed <= 150; ++seed) {
        RandomWindow random(window, seed);
        const SearchMode mode = random.draw();
        for (const RandomWindow::Choice& choice : random.choices()) {
            random.apply(choice);
            window.searchRunning = true;
            // One pipeline serves all eight layouts of a choice, so anything an earlier evaluation
            // wrongly left behind would show as a difference. The request is read before
            // evaluateLayout() starts filling fields.
            SheetPipeline fast(readSheetRequest(window, choice.method), window.referenceData());
            for (const auto& [across, down] :
                 {std::pair{1, 1}, {2, 1}, {1, 3}, {3, 2}, {4, 4}, {7, 2}, {2, 9}, {13, 11}}) {
                const Evaluation e = fast.evaluate(across, down);
                evaluateLayout(window, mode, across, down);
                const std::string where = "seed " + std::to_string(seed) + " method " +
                                          std::to_string(static_cast<int>(choice.method)) +
                                          (choice.twoPiece ? " two-piece " : " ") +
                                          std::to_string(across) + "x" + std::to_string(down);
                // Compared without tolerance: the numeric path must land on exactly the value that
                // is read back from the field.
                EXPECT_EQ(e.imposedLength, window.number("拼后长")) << where;
                EXPECT_EQ(e.imposedWidth, window.number("拼后宽")) << where;
                // An empty 卷筒宽 stands for no paper found; the paper's sizes and copies are
                // compared only when there is one.
                EXPECT_EQ(e.paper.found, !text("卷筒宽").empty()) << where;
                if (e.paper.found) {
                    EXPECT_EQ(e.paper.width, window.number("卷筒宽")) << where;
                    EXPECT_EQ(e.paper.length, window.number("卷筒长")) << where;
                    EXPECT_EQ(e.paper.totalCopies, window.number("总拼数")) << where;
                }
                if (window.checked("不使用卷筒纸") && mode == SearchMode::ByPress) {
                    EXPECT_EQ(e.cut.slot, static_cast<int>(window.number("编辑框3"))) << where;
                }
                // Utilization is compared as formatted text, with an empty field standing for
                // none.
                EXPECT_EQ(e.hasUtilization ? formatFloat(e.utilization) : "", text("纸张利用率"))
                    << where;
            }
            window.searchRunning = false;
        }
    }
    EXPECT_TRUE(platform.messages.empty());
}

// Whole enumerations, both passes, and the ranking of what they find.
TEST_F(SearchExactness, CandidatesAndRankingMatchTheFieldByFieldSearch) {
    int searches = 0, withCandidates = 0;
    // These 120 seeds don't overlap the 1 to 150 of the test above.
    for (unsigned seed = 1000; seed < 1120; ++seed) {
        RandomWindow random(window, seed);
        const SearchMode mode = random.draw();
        for (const RandomWindow::Choice& choice : random.choices()) {
            random.apply(choice);
            window.searchRunning = true;
            std::vector<Candidate> fast;
            SearchTrail trail;
            // Runs before the slow search, which works on the window itself and leaves its results
            // in the fields.
            searchLayouts(readSheetRequest(window, choice.method), window.referenceData(), fast,
                          trail);
            const std::vector<TextRow> slow = slowSearchLayouts(window, mode);
            window.searchRunning = false;
            const std::string where = "seed " + std::to_string(seed) + " method " +
                                      std::to_string(static_cast<int>(choice.method)) +
                                      (choice.twoPiece ? " two-piece" : "");
            // Stops the test on a difference, since the rankings below start from these two lists.
            // The running flag is already cleared by then.
            ASSERT_EQ(textRowsOf(fast), slow) << where;
            // On sheet paper the last evaluation leaves its cut in 编辑框3, and the last cut found
            // stays on the paper button.
            if (mode == SearchMode::ByPress && window.checked("不使用卷筒纸")) {
                // Slot 0 means no cut and matches an empty field, not the text "0".
                EXPECT_EQ(trail.lastSlot ? std::to_string(trail.lastSlot) : "", text("编辑框3"))
                    << where;
                if (trail.lastCutSlot != 0) {
                    EXPECT_EQ(cutLabelOfSlot(trail.lastCutSlot), control("纸张尺寸").caption)
                        << where;
                }
            }
            ++searches;
            withCandidates += !fast.empty();

            const bool byPress = mode == SearchMode::ByPress;
            for (const bool smart : {true, false}) {
                for (const bool allowed : {true, false}) {
                    // Ranking works on the table it is given, so each of the four combinations
                    // needs a fresh copy of the candidates.
                    std::vector<Candidate> table = fast;
                    const Ranking r = rankCandidates(
                        table, smart ? SearchStrategy::Smart : SearchStrategy::Optimal, byPress,
                        allowed, 100000);
                    const SlowRanking expected = slowRank(slow, smart, byPress, allowed);
                    EXPECT_EQ(textRowsOf(table), expected.table) << where;
                    EXPECT_EQ(r.finalList, expected.finalList) << where;
                    // The sizes must match before the loop indexes the expected list by the actual
                    // one's positions.
                    ASSERT_EQ(r.shortList.size(), expected.shortList.size()) << where;
                    for (size_t i = 0; i < r.shortList.size(); ++i) {
                        const RankedRow& row = r.shortList[i];
                        const TextRow& e = expected.shortList[i];
                        EXPECT_EQ(formatFloat(row.utilization), e.utilization) << where << " " << i;
                        EXPECT_EQ(std::to_string(row.across), e.across) << where << " " << i;
                        EXPECT_EQ(std::to_string(row.down), e.down) << where << " " << i;
                        EXPECT_EQ(std::to_string(static_cast<int>(row.method)), e.method) << where;
                    }
                }
            }
        }
    }
    // The generated windows must exercise the search, not only refuse it.
    EXPECT_GT(withCandidates, searches / 4) << searches;
}

}  // namespace
}  // namespace tessavir::testing
