// The sheet pipeline on its own: a request read from a window set up as the user leaves it, the
// shipped reference data, and the result record with the figures the window shows for it, the
// paper chosen and what is wrong with the layout.

#include "core/fitting/sheet_pipeline.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../imposition/imposition_window.h"
#include "core/shell/layout_fields.h"

namespace tessavir {
namespace {

using Misfits = std::vector<FittingMisfit>;

// Fills the form by clicks and pastes, turns it into a request with readSheetRequest and hands
// that to runSheetPipeline with the window's reference data. The tests then look only at the
// returned record, or alter the request first to reach states the form was not put into. Texts
// holds the main figures as field texts, so that a comparison covers the digits shown and not just
// the numbers behind them.
struct SheetPipelineTest : testing::ImpositionWindow {
    // The fields' texts the figures stand for.
    struct Texts {
        std::string length, width, copies, paperWidth, paperLength, totalCopies, utilization;
        bool operator==(const Texts&) const = default;
    };
    static Texts textsOf(const SheetFigures& f) {
        return {f.imposedLength.fieldText(),  f.imposedWidth.fieldText(),
                f.copiesPerSheet.fieldText(), f.paperWidth.fieldText(),
                f.paperLength.fieldText(),    f.totalCopies.fieldText(),
                f.utilization.fieldText()};
    }
    // Manual mode with the style's defaults, the form's imposition fields and the given inputs.
    void setUpWindow(int style, const std::vector<std::pair<const char*, const char*>>& fields,
                     bool sheetPaper = false) {
        click("手工");
        choose(style);
        // A click toggles the box, so it is clicked only when its state differs from the wanted
        // one; an unconditional click would undo the setting every second time.
        if (control("不使用卷筒纸").checked != sheetPaper) click("不使用卷筒纸");
        // The common values go in first and those of the case after them, so a case names only
        // what it changes and nothing of the previous case stays in these six fields.
        for (const auto& [name, value] : {std::pair{"横拼数", "1"},
                                          {"竖拼数", "1"},
                                          {"横间距", "6"},
                                          {"竖间距", "6"},
                                          {"咬口", "12"},
                                          {"修边", "8"}})
            paste(name, value);
        for (const auto& [name, value] : fields) paste(name, value);
    }
    SheetResult run(LayoutMethod method) {
        return runSheetPipeline(readSheetRequest(window, method), window.referenceData());
    }
};

// Lets gtest print the figures when a comparison fails; without an operator it can find, it would
// dump the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const SheetPipelineTest::Texts& t) {
    return out << t.length << " x " << t.width << " (" << t.copies << ") on " << t.paperWidth
               << " x " << t.paperLength << " (" << t.totalCopies << ") " << t.utilization;
}

TEST_F(SheetPipelineTest, FiguresAreTheTextsTheWindowShows) {
    struct Case {
        const char* what;
        int style;
        std::vector<std::pair<const char*, const char*>> fields;
        bool sheetPaper;
        LayoutMethod method;
        Texts texts;
        const char* caption;
        const char* fitArea;
        const char* press;
        Misfits misfits;
    };
    using M = LayoutMethod;
    // Each further copy across adds 561, from 571 for one to 1132 for two and 1693 for three.
    // Method 2 adds 396 per row, giving 806, 1202 and 1598, while method 1 gets two rows into 671.
    // For the typed flat, 7 × 33.3 + 6 × 0.1 + 2 × 8 = 249.7. Sixteen sheets of 97.1 lie across
    // the roll of 1562 and three along 754.1, so 21 × 48 = 1008 copies.
    const Case cases[] = {
        {"two rows of two on a roll",
         0,
         {{"横拼数", "2"}, {"竖拼数", "2"}},
         false,
         M::One,
         {"1132", "671", "4", "1562", "1137", "8", "56.9"},
         "卷筒纸",
         "1516800",
         "3",
         {}},
        {"the same on sheet paper",
         0,
         {{"横拼数", "2"}, {"竖拼数", "2"}},
         true,
         M::Two,
         {"1132", "806", "4", "1194", "889", "4", "47.6"},
         "大全开",
         "1516800",
         "3",
         {}},
        // Gaps in tenths give extents that are 32-bit floats: every size, the piece length and
        // the copies are the numbers their texts read back as.
        {"fractions through the fields",
         0,
         {{"横间距", "0.1"}, {"竖间距", "0.3"}, {"咬口", "12.7"}, {"横拼数", "3"}, {"竖拼数", "2"}},
         false,
         M::Two,
         {"1681.199951172", "800.999987793", "6", "880", "1686.199951172", "6", "51.1"},
         "卷筒纸",
         "10",
         "",
         {FittingMisfit::LargerThanEveryPress}},
        {"a flat of typed size",
         8,
         {{"展开长", "33.3"},
          {"展开宽", "21.7"},
          {"横间距", "0.1"},
          {"横拼数", "7"},
          {"竖拼数", "3"}},
         false,
         M::One,
         {"249.6999969482", "97.09999847412", "21", "1562", "754.0999908446", "1008", "61.8"},
         "卷筒纸",
         "384800",
         "1",
         {}},
        {"larger than every cut",
         0,
         {{"横拼数", "3"}, {"竖拼数", "3"}},
         true,
         M::Two,
         {"1693", "1202", "9", "", "", "", ""},
         "正大度",
         "",
         "",
         {FittingMisfit::LargerThanEveryCut, FittingMisfit::LargerThanEveryPress}},
        {"wider than every roll",
         0,
         {{"横拼数", "3"}, {"竖拼数", "4"}},
         false,
         M::Two,
         {"1693", "1598", "12", "", "", "", ""},
         "卷筒纸",
         "10",
         "",
         {FittingMisfit::WiderThanEveryRoll, FittingMisfit::LargerThanEveryPress}},
    };
    for (const Case& c : cases) {
        // The same window serves all cases, so method, style, paper kind and imposition fields are
        // set anew each time.
        setUpWindow(c.style, c.fields, c.sheetPaper);
        const SheetResult r = run(c.method);
        EXPECT_EQ(textsOf(r.figures), c.texts) << c.what;
        EXPECT_EQ(r.figures.paperCaption, c.caption) << c.what;
        EXPECT_EQ(r.figures.fitArea.fieldText(), c.fitArea) << c.what;
        EXPECT_EQ(r.figures.suggestedPress.fieldText(), c.press) << c.what;
        EXPECT_EQ(r.misfits, c.misfits) << c.what;
        // A layout that no paper or press can take still has a size and a sheet; only the paper
        // figures stay empty.
        EXPECT_TRUE(r.hasSize) << c.what;
        ASSERT_TRUE(r.sheet) << c.what;
    }
}

// Goes through the four sources of paper on one window: fitted roll, full sheet, typed roll and
// custom paper. The box 不使用卷筒纸 is clicked twice on the way, so the order of the steps matters.
TEST_F(SheetPipelineTest, PaperChosenAndItsVerdict) {
    setUpWindow(0, {{"横拼数", "2"}, {"竖拼数", "2"}});
    SheetResult r = run(LayoutMethod::One);
    EXPECT_EQ(r.paper.source, PaperSource::Roll);
    EXPECT_EQ(r.paper.verdict, PaperVerdict::Fitted);
    // Two sheets across with four copies each make the eight copies of the roll case above.
    EXPECT_EQ(r.paper.sheetsAcross, 2);  // 2 × 671 + 5 in 1562
    EXPECT_EQ(r.paper.rowsAlong, 1);
    // The scale is optional and is read here without a test, which holds only because this request
    // lays out a sheet.
    EXPECT_EQ(*r.drawScale, 0.4f);

    click("不使用卷筒纸");
    r = run(LayoutMethod::Two);
    EXPECT_EQ(r.paper.source, PaperSource::Sheet);
    // The same slot that sheetOfCaption gives for the 大 series, whose full sheet is the paper this
    // layout gets.
    EXPECT_EQ(r.paper.cutSlot, 76);
    EXPECT_EQ(r.figures.cutSlot.fieldText(), "76");

    // A roll width typed in manual mode is the roll, as typed.
    click("不使用卷筒纸");
    SheetRequest typing = readSheetRequest(window, LayoutMethod::One);
    // A roll of 300 cannot take a sheet 671 wide, yet its width is still shown and only the
    // utilization is left out. The leading zero of 02000 has to survive, which it would not if the
    // width were passed on as a number.
    for (const auto& [typed, verdict, width] :
         {std::tuple{"300", PaperVerdict::TypedRollTooNarrow, "300"},
          {"02000", PaperVerdict::Fitted, "02000"}}) {
        typing.typedRollWidth = typed;
        r = runSheetPipeline(typing, window.referenceData());
        EXPECT_EQ(r.paper.source, PaperSource::TypedRoll) << typed;
        EXPECT_EQ(r.paper.verdict, verdict) << typed;
        EXPECT_EQ(r.figures.paperWidth.fieldText(), width) << typed;
        EXPECT_EQ(r.figures.utilization.shown(), verdict == PaperVerdict::Fitted) << typed;
        // A typed roll that is too narrow is told through the verdict alone; WiderThanEveryRoll is
        // kept for the search through the stored rolls.
        EXPECT_TRUE(r.misfits.empty() || r.misfits == Misfits{FittingMisfit::LargerThanEveryPress});
    }

    // By paper the custom paper is taken as stored.
    SheetRequest byPaper = readSheetRequest(window, LayoutMethod::Two);
    byPaper.mode = ImpositionMode::ByPaper;
    // Two by two would take 1132 x 806, more than the custom paper of 960 x 630. One copy takes
    // 571 x 410 and leaves the utilization at 126300 / (960 × 630), or 20.9.
    byPaper.layout.params.acrossCount = byPaper.layout.params.downCount = 1;
    r = runSheetPipeline(byPaper, window.referenceData());
    EXPECT_EQ(r.paper.source, PaperSource::Custom);
    EXPECT_EQ(textsOf(r.figures), (Texts{"571", "410", "1", "960", "630", "1", "20.9"}));
}

TEST_F(SheetPipelineTest, ALayoutOfNoSizeKeepsWhatItFinds) {
    setUpWindow(8, {{"展开长", "90"}, {"展开宽", "54"}});
    SheetRequest request = readSheetRequest(window, LayoutMethod::One);
    // The figures in before are those that stood in the window ahead of the run. One that the run
    // does not write is passed through, which the 6 makes visible.
    request.before.copiesPerSheet = Figure::text("6");
    // Zeroed in the request after reading, so the form itself still holds a valid width.
    request.layout.dims.unfoldedWidth = 0;
    const SheetResult r = runSheetPipeline(request, window.referenceData());
    EXPECT_FALSE(r.hasSize);
    EXPECT_FALSE(r.sheet);
    EXPECT_FALSE(r.figures.imposedLength.shown());
    EXPECT_EQ(r.figures.copiesPerSheet.fieldText(), "6");  // not written
    // Without a size there is nothing to hold against paper or press, so no misfit may be reported
    // either.
    EXPECT_TRUE(r.misfits.empty());
}

// A gap of -100 pushes the second copy 100 into the first. Going back to 6 on the same window
// shows that the verdict is worked out on each run and not remembered.
TEST_F(SheetPipelineTest, CopiesOnOneAnotherAreSaid) {
    setUpWindow(0, {{"横拼数", "2"}, {"横间距", "-100"}});
    EXPECT_TRUE(run(LayoutMethod::One).overlapping);
    paste("横间距", "6");
    EXPECT_FALSE(run(LayoutMethod::One).overlapping);
}

// The imposition fields keep what the form gives them, as setUpWindow is not used here. With plate
// 1, three sheets of 346 lie across 1092 and two of 305 along 615 (2 × 305 + 5), which makes 6.
// The other plate gets six of 255 across 1562 and two of 301 along 607, hence 12.
TEST_F(SheetPipelineTest, TwoPlatesGiveBothSheetsAndTheOtherPlatesPaper) {
    click("手工");
    choose(2);
    click("两片接");  // method 1 with plate 1
    const SheetRequest plateOne = readSheetRequest(window, LayoutMethod::One);
    const SheetResult r = runSheetPipeline(plateOne, window.referenceData());
    EXPECT_EQ(textsOf(r.figures), (Texts{"305", "346", "1", "1092", "615", "6", "71"}));
    const OtherPlateFigures& other = r.figures.otherPlate;
    EXPECT_EQ(other.imposedLength.fieldText(), "301");
    EXPECT_EQ(other.imposedWidth.fieldText(), "255");
    EXPECT_EQ(other.paperWidth.fieldText(), "1562");
    EXPECT_EQ(other.paperLength.fieldText(), "607");
    EXPECT_EQ(other.totalCopies.fieldText(), "12");
    ASSERT_TRUE(r.otherPlateSheet && r.otherPlatePaper);
    // The main request is for plate 1, so the second sheet must carry plate 2; equal sizes alone
    // would not prove which piece was laid out.
    EXPECT_EQ(r.otherPlateSheet->layout.plate, Plate::Two);

    // The other plate's own request lays out the other piece, and reports this one.
    const SheetResult two = runSheetPipeline(otherPlateRequest(plateOne), window.referenceData());
    // The sizes have to be those of the first run with the two places exchanged.
    EXPECT_EQ(two.figures.imposedLength.fieldText(), "301");
    EXPECT_EQ(two.figures.imposedWidth.fieldText(), "255");
    EXPECT_EQ(two.figures.otherPlate.imposedLength.fieldText(), "305");
    EXPECT_EQ(two.figures.otherPlate.imposedWidth.fieldText(), "346");

    // No plate chosen: nothing is laid out, the sheet shown stays and takes the paper.
    SheetRequest none = plateOne;
    none.layout.plate = Plate::None;
    // With no plate there is no new size, so the one from before is what the paper is chosen for.
    // It differs from the 305 x 346 of plate 1, which shows that no layout slipped in.
    none.before.imposedLength = Figure::text("305");
    none.before.imposedWidth = Figure::text("587");
    const SheetResult kept = runSheetPipeline(none, window.referenceData());
    EXPECT_FALSE(kept.sheet);
    EXPECT_FALSE(kept.drawScale);
    EXPECT_EQ(kept.figures.imposedLength.fieldText(), "305");
    EXPECT_EQ(kept.figures.imposedWidth.fieldText(), "587");
    EXPECT_TRUE(kept.figures.paperWidth.shown());
    // The other plate reads 0 here and not empty, unlike figures that are not shown at all.
    EXPECT_EQ(kept.figures.otherPlate.imposedLength.fieldText(), "0");
}

}  // namespace
}  // namespace tessavir
