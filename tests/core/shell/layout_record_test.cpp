// The main window's record of its layout: the request and result of the last run, which the
// result fields show and the proof, the paper cost and the fits' messages are made from; kept in
// step with the fields when they are cleared or a paper size is typed over.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../imposition/imposition_window.h"
#include "../support/field_steps.h"
#include "core/fitting/sheet_pipeline.h"
#include "core/shell/job_paper.h"
#include "core/shell/layout_fields.h"
#include "core/shell/sheet_proof.h"

namespace tessavir::testing {
namespace {

// Holds the main window's layout record against what its fields show. The fixture reads both
// sides: one helper compares the figures with the result fields, the other flattens the proof into
// a map. The tests then drive the window through typing, mode changes and searches, and check that
// the record, and the proof, paper and messages drawn from it, follow. Steps within a test build
// on the state left by the earlier ones, so their order matters.
struct LayoutRecord : ImpositionWindow {
    // Each result field beside the figure the record keeps for it.
    void expectRecordShowsTheFields(const std::string& after) {
        const SheetFigures& f = window.layout.result.figures;
        // Pointers into the live result, good for this one call; the list is built anew after each
        // step.
        const std::pair<const char*, const Figure*> figures[] = {
            {"拼后长", &f.imposedLength},
            {"拼后宽", &f.imposedWidth},
            {"拼后总拼数", &f.copiesPerSheet},
            {"卷筒宽", &f.paperWidth},
            {"卷筒长", &f.paperLength},
            {"总拼数", &f.totalCopies},
            {"纸张利用率", &f.utilization},
            {"编辑框3", &f.cutSlot},
            {"大于拼后面积的印刷机面积", &f.fitArea},
            {"建议机器印刷编辑框", &f.suggestedPress},
            {"拼后长1", &f.otherPlate.imposedLength},
            {"拼后宽1", &f.otherPlate.imposedWidth},
            {"卷筒宽1", &f.otherPlate.paperWidth},
            {"卷筒长1", &f.otherPlate.paperLength},
            {"总拼数1", &f.otherPlate.totalCopies},
            {"编辑框4", &f.otherPlate.cutSlot},
        };
        for (const auto& [field, figure] : figures) {
            EXPECT_EQ(shownText(window, *figure, field), text(field))
                << field << " after " << after;
            // Text and number are compared separately because they can differ in form: a width
            // typed as 0900 keeps its zero as text but counts as 900.
            EXPECT_EQ(figure->value(), window.number(field)) << field << " after " << after;
        }
        // The caption is compared only while an imposed length is shown; once the results are
        // cleared, it is left out.
        if (f.imposedLength.shown()) {
            EXPECT_EQ(f.paperCaption, control("纸张尺寸").caption) << after;
        }
    }
    std::map<std::string, std::string> proofRows() {
        std::map<std::string, std::string> rows;
        // The loop binds to a member of the returned proof, which keeps a proof returned by value
        // alive until the loop ends.
        for (const ProofSection& s : sheetProofOf(window).sections)
            for (const ProofRow& r : s.rows) rows[s.heading + "/" + r.caption] = r.value;
        return rows;
    }
};

TEST_F(LayoutRecord, RecordShowsTheResultFieldsWhateverChangesThem) {
    // Closes a dialog as soon as it opens, so a step that brings one up goes on with nothing
    // chosen in it.
    platform.onModal = [](WindowModel& modal) { modal.closed = true; };
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"a manual trial", [&] { manualTrial(0, "2", "2"); }},
        {"another method", [&] { click("拼法2"); }},
        {"a roll width typed", [&] { paste("卷筒宽", "0900"); }},
        {"a roll length typed", [&] { type("卷筒长", U"750"); }},
        {"the paper button", [&] { click("纸张尺寸"); }},
        {"a count changed", [&] { paste("横拼数", "3"); }},
        {"sheet paper", [&] { click("不使用卷筒纸"); }},
        {"mode by press", [&] { click("按印刷机"); }},
        {"a search by press", [&] { click("自动拼版和手工试拼"); }},
        {"another entry", [&] { window.itemChosen("最终利用率列表框", 1); }},
        {"mode by paper", [&] { click("按纸张"); }},
        {"a search by paper", [&] { click("自动拼版和手工试拼"); }},
        {"two plates",
         [&] {
             click("手工");
             choose(2);
             click("两片接");
         }},
        {"the other plate", [&] { click("版2"); }},
        {"a box size changed", [&] { paste("长", "0"); }},
        {"a search that finds nothing",
         [&] {
             // The search finds nothing because the step before left 长 at 0, and a box without a
             // size is not searched.
             click("按印刷机");
             click("不使用卷筒纸");
             click("自动拼版和手工试拼");
         }},
    };
    expectRecordShowsTheFields("the start");
    // The steps run on one window without a reset, so a figure left stale by one step shows up at
    // the check right after it.
    for (const auto& [what, step] : steps) {
        step();
        expectRecordShowsTheFields(what);
    }
}

TEST_F(LayoutRecord, ThePaperTypedOverTheChosenOneIsRatedProofedAndPriced) {
    click("手工");
    choose(0);
    click("不使用卷筒纸");
    paste("横拼数", "2");
    paste("竖拼数", "2");
    click("拼法2");
    // The rest of the test relies on this sheet being chosen: the sizes typed below replace its
    // width and length, while its name stays in the proof.
    ASSERT_EQ(control("纸张尺寸").caption, "大全开");
    for (const auto& [field, typed] : {std::pair{"卷筒宽", "01300"}, {"卷筒长", "900"}}) {
        paste(field, typed);
        EXPECT_EQ(text(field), typed);
        // As the field-by-field step would rate it.
        const std::string rated = text("纸张利用率");
        // The rating is read before this call, which writes the same field; read afterwards, the
        // field would be compared with itself.
        computeUtilization(window);
        EXPECT_EQ(rated, text("纸张利用率")) << field;
    }
    // The proof repeats the width as typed, 01300, while the paper handed to pricing carries the
    // number 1300.
    EXPECT_EQ(proofRows()["拼版/纸张"], "大全开 01300 × 900 mm");
    const JobPaper paper = jobPaperOf(window);
    EXPECT_EQ(paper.kind, JobPaper::Kind::Sheet);
    EXPECT_EQ(paper.paperWidth, 1300);
    EXPECT_EQ(paper.paperLength, 900);

    // On a roll the typed length changes the utilization.
    click("不使用卷筒纸");
    // No width is typed after the switch back to a roll, so the 880 in the sum below is the width
    // the window chose for itself.
    paste("卷筒长", "2000");
    EXPECT_EQ(text("纸张利用率"), "28.7");  // 126300 · 4 / 2000 / 880: one sheet across
    EXPECT_EQ(jobPaperOf(window).paperLength, 2000);

    // The paper button clears the copies on the paper: there is nothing to price.
    platform.onModal = [](WindowModel& modal) { modal.closed = true; };
    click("纸张尺寸");
    EXPECT_EQ(jobPaperOf(window).kind, JobPaper::Kind::None);
    // Looking up a key the map lacks also gives an empty string, so this holds whether the row is
    // blank or absent.
    EXPECT_EQ(proofRows()["拼版/总拼数"], "");
}

TEST_F(LayoutRecord, ExactPricingReportsEachMisfitOnceInTheOrderMet) {
    struct Case {
        bool sheetPaper;
        const char* across;
        const char* down;
        std::vector<std::string> messages;
    };
    const std::string cut = "拼版尺寸超过最大纸张尺寸，请重新选择合适的拼版方式！";
    const std::string roll = "拼版尺寸超过卷筒纸最大宽度，请重新选择合适的拼版方式！";
    const std::string press = "拼版尺寸超过最大印刷范围，请重新选择合适的拼版方式！";
    // Sheet paper can fail on the cut size and a roll on its width, each reported before the
    // press. 3 × 1 still fits the roll and fails on the press alone; 1 × 1 fits everything.
    const Case cases[] = {
        {true, "3", "3", {cut, press}},
        {false, "3", "4", {roll, press}},
        {false, "3", "1", {press}},
        {false, "1", "1", {}},
    };
    manualTrial(0, "1", "1");
    for (const Case& c : cases) {
        // The click toggles the box, so it is made only when the state differs; clicking for every
        // case would put the third one back on sheet paper.
        if (control("不使用卷筒纸").checked != c.sheetPaper) click("不使用卷筒纸");
        paste("横拼数", c.across);
        paste("竖拼数", c.down);
        // Method 1 has switched to fast pricing; method 2 keeps the pricing it finds.
        window.settings.write("计价模式", "计价", "精确");
        // Pasting the counts may already have raised messages; dropping them leaves those of the
        // click on method 2.
        platform.messages.clear();
        click("拼法2");
        std::vector<std::string> shown;
        for (const auto& m : platform.messages) {
            EXPECT_EQ(m.title, "错误");
            shown.push_back(m.text);
        }
        // Comparing whole lists checks the order as well, and a misfit reported twice would make
        // the list too long.
        EXPECT_EQ(shown, c.messages) << c.across << " x " << c.down;
        EXPECT_EQ(window.layout.result.misfits.size(), c.messages.size());
    }
}

TEST_F(LayoutRecord, TheOtherPlateHasItsRequestAndItsFigures) {
    click("手工");
    choose(5);
    click("两片接");
    const SheetRequest& request = window.layout.request;
    EXPECT_EQ(request.layout.plate, Plate::One);
    // The request for plate two is derived from the window's own, which stays on plate one.
    const SheetRequest other = otherPlateRequest(request);
    EXPECT_EQ(other.layout.plate, Plate::Two);
    // Run apart from the window, plate two puts its size in the main figures of its own result;
    // these have to match the window's fields ending in 1.
    const SheetResult otherRun = runSheetPipeline(other, window.referenceData());
    EXPECT_EQ(otherRun.figures.imposedLength.fieldText(), text("拼后长1"));
    EXPECT_EQ(otherRun.figures.imposedWidth.fieldText(), text("拼后宽1"));
    ASSERT_TRUE(window.layout.result.otherPlatePaper);
    // The paper width is taken from the window's record, not from the separate run, which is used
    // for the imposed size only.
    EXPECT_EQ(window.layout.result.figures.otherPlate.paperWidth.fieldText(), text("卷筒宽1"));
}

}  // namespace
}  // namespace tessavir::testing
