// Cutting the imposed sheet from stored cut sizes, from a roll or from the custom paper, and the
// paper drawn on the imposition canvas.

#include "core/fitting/paper_fit.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include "../support/field_steps.h"
#include "core/fitting/utilization.h"
#include "core/store/reference_data.h"
#include "fitting_fixture.h"

namespace tessavir {
namespace {

// Checks how a paper is chosen for the imposed sheet and how that paper is drawn. A test puts the
// sheet's size and copies into the form, a fitting call writes the paper's size and total copies
// into other fields, and the utilization and drawing calls read those fields in turn, so the fit
// has to come first unless a test fills them by hand. A fit that finds no paper blanks its fields,
// so old values cannot be taken for a result. Settings, checkboxes and canvas operations persist
// within a test, which is why loops set or clear them on each pass.
struct PaperFit : testing::FittingWindow {
    struct Result {
        std::string width, length, copies;
        // Lets a whole result be compared in one EXPECT_EQ; the fields are compared as text, so
        // "605" and "605.0" would differ.
        bool operator==(const Result&) const = default;
    };
    // The same fields serve both kinds of paper. For a roll, width is the roll's width and length
    // the piece cut from it; for a sheet, width holds the longer side, as in 543 x 391.
    Result result() { return {text("卷筒宽"), text("卷筒长"), text("总拼数")}; }
    std::string caption() { return window.form.at("纸张尺寸").caption; }
};

// GoogleTest finds this by argument-dependent lookup and prints readable values on a failure;
// without it the struct would be shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const PaperFit::Result& r) {
    return out << "{" << r.width << ", " << r.length << ", " << r.copies << "}";
}

// --- Sheet paper -------------------------------------------------------------------------------

TEST_F(PaperFit, SmallestStoredCutThatHoldsTheSheet) {
    struct Case {
        const char* length;
        const char* width;
        Result paper;
        const char* caption;
        const char* slot;
    };
    // Of the cuts that hold the sheet, the one with the least area wins. 590 x 440 is too long for
    // 543 x 391 and moves on to 594 x 442, which leaves 4 and 2 mm. A sheet equal to the cut still
    // fits, so no allowance is added here, unlike on a roll. One imposed sheet goes on each cut,
    // hence the copies stay at 6.
    const Case cases[] = {
        {"500", "350", {"543", "391", "6"}, "正四开", "88"},
        {"350", "500", {"543", "391", "6"}, "正四开", "88"},  // the long side goes along the length
        {"543", "391", {"543", "391", "6"}, "正四开", "88"},  // exactly the cut
        {"590", "440", {"594", "442", "6"}, "大四开", "69"},
        {"1000", "700", {"1092", "787", "6"}, "正全开", "95"},  // full sheets at nominal size
        {"1150", "800", {"1194", "889", "6"}, "大全开", "76"},
    };
    for (const Case& c : cases) {
        sheet(c.length, c.width, "6");
        fitSheetPaper(window);
        EXPECT_EQ(result(), c.paper) << c.length << " x " << c.width;
        EXPECT_EQ(caption(), c.caption);
        EXPECT_EQ(text("编辑框3"), c.slot);
    }
    EXPECT_TRUE(platform.messages.empty());
}

// Slots 60 and 80 are both given 600 x 400. Their 240000 mm² is less than the 262548 of 594 x 442,
// the cut that would otherwise hold this sheet, so the choice is between these two, and the later
// slot takes it.
TEST_F(PaperFit, EqualAreasGoToTheHighestSlot) {
    setting("长", "60", "600");
    setting("宽", "60", "400");
    setting("长", "80", "600");
    setting("宽", "80", "400");
    sheet("590", "390", "2");
    fitSheetPaper(window);
    EXPECT_EQ(result(), (Result{"600", "400", "2"}));
    EXPECT_EQ(caption(), "正六开");
    EXPECT_EQ(text("编辑框3"), "80");
    EXPECT_EQ(text("大于拼后面积的印刷机面积"), "240000");
}

TEST_F(PaperFit, SheetLargerThanEveryCut) {
    // These fields are filled beforehand so that the checks can tell cleared from never set. The
    // failed fit blanks the utilization and the slot but leaves the caption as it was.
    window.form.at("纸张尺寸").caption = "正大度";
    set("纸张利用率", "50");
    set("编辑框3", "88");
    // 1300 is longer than 1194, the long side of the largest stored cut.
    sheet("1300", "700", "4");
    fitSheetPaper(window);
    EXPECT_EQ(result(), (Result{"", "", ""}));
    EXPECT_EQ(text("纸张利用率"), "");
    EXPECT_EQ(text("编辑框3"), "");
    EXPECT_EQ(caption(), "正大度");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "错误");
    EXPECT_EQ(platform.messages[0].text, "拼版尺寸超过最大纸张尺寸，请重新选择合适的拼版方式！");
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Error);

    window.searchRunning = true;
    fitSheetPaper(window);
    // Reset before the pricing mode changes, so that each of the two conditions has to silence the
    // message by itself. The count of 1 below is the message from the first call.
    window.searchRunning = false;
    setting("计价模式", "计价", "快速");
    fitSheetPaper(window);
    EXPECT_EQ(platform.messages.size(), 1u);
}

TEST_F(PaperFit, SheetFitThenUtilizationRatesTheFullSheetShare) {
    styleZeroBox();
    check("不使用卷筒纸", true);
    sheet("500", "350", "1");
    fitSheetPaper(window);
    computeUtilization(window);
    EXPECT_EQ(caption(), "正四开");
    // The share is taken from the full sheet, not from the trimmed cut: against 543 · 391 the same
    // box would rate 59.5.
    EXPECT_EQ(text("纸张利用率"), "58.8");  // 126300 / (1092 · 787 / 4)
}

// --- Roll paper --------------------------------------------------------------------------------

TEST_F(PaperFit, RollWithTheBestFillAndItsPieceLength) {
    // A roll needs 5 mm beyond the sheets both across and along, and the width filled best by
    // whole sheets wins. For a 400 mm sheet, 1200 of 1230 is 98 %, against 91 % for 800 of 880.
    // With flag 0, rows are added until the piece reaches 500 mm: a 200 mm sheet gives 205, 405,
    // then 605. Copies are those of one sheet times sheets across times rows: 1 · 3 · 3 = 9. Flag
    // 1 drops the minimum, and flag 2 leaves the length blank and counts one row.
    struct Case {
        const char* length;
        const char* width;
        const char* copies;
        bool grainChanged;
        const char* minimumCut;
        Result roll;
    };
    const Case cases[] = {
        // 3 × 400 + 5 in 1230 beats 2 in 880 and 1 in 661; 605 is long enough.
        {"600", "400", "6", false, "0", {"1230", "605", "18"}},
        // Grain changed: 2 × 600 in 1230, 405 too short, so two rows: 805 with 24.
        {"600", "400", "6", true, "0", {"1230", "805", "24"}},
        // Exactly 500 with the allowance needs no second row.
        {"495", "400", "1", false, "0", {"1230", "500", "3"}},
        {"200", "400", "1", false, "0", {"1230", "605", "9"}},
        {"200", "400", "1", false, "1", {"1230", "205", "3"}},
        {"200", "400", "1", false, "", {"1230", "605", "9"}},  // a missing flag reads as 0
        {"200", "400", "1", false, "2", {"1230", "", "3"}},
        // The 2 × 2 style-0 sheet: 2 × 671 in 1562 beats 1 in 787.
        {"1132", "671", "4", false, "0", {"1562", "1137", "8"}},
    };
    for (const Case& c : cases) {
        setting("卷筒纸", "卷筒纸最短长度", c.minimumCut);
        check("改纸纹", c.grainChanged);
        sheet(c.length, c.width, c.copies);
        fitRoll(window);
        EXPECT_EQ(result(), c.roll) << c.length << " x " << c.width << " flag " << c.minimumCut;
        // After a sheet fit this same field holds the area of the chosen cut, so its meaning
        // depends on which fit ran last.
        EXPECT_EQ(text("大于拼后面积的印刷机面积"), "10");  // the number of widths
    }
    EXPECT_TRUE(platform.messages.empty());
}

// Flag 2 leaves the piece without a length and so without an area to divide by. The box is given
// dimensions so that the blank rate comes from the paper and not from a missing box.
TEST_F(PaperFit, PieceWithoutALengthRatesNothing) {
    setting("卷筒纸", "卷筒纸最短长度", "2");
    dimensions({{"长", "150"}, {"宽", "120"}, {"高", "120"}});
    sheet("200", "400", "1");
    fitRoll(window);
    computeUtilization(window);
    EXPECT_EQ(text("纸张利用率"), "");
}

TEST_F(PaperFit, WidthsTextIsReadLeniently) {
    setting("卷筒纸尺寸", "卷筒纸尺寸", "abc,900.7,,x");
    sheet("600", "400", "1");
    fitRoll(window);
    // 900.7 is shown cut to 900. Two sheets need 2 · 400 + 5 = 805, so the copies double to 2.
    EXPECT_EQ(result(), (Result{"900", "605", "2"}));
    // Items that are not numbers still count as widths; they read as 0 and hold no sheet.
    EXPECT_EQ(text("大于拼后面积的印刷机面积"), "4");
    // A trailing comma adds an item of 0, yet an empty text gives no items at all, not a single 0.
    EXPECT_EQ(splitRollWidths(" 890,787,"), (std::vector<double>{890, 787, 0}));
    EXPECT_TRUE(splitRollWidths("").empty());
}

TEST_F(PaperFit, SheetWiderThanEveryRoll) {
    const char* widthLists[] = {"890,787,889,1194,1092,661,1575,880,1230,1562", ""};
    for (const char* widths : widthLists) {
        // Cleared on each pass so that the count of 1 shows that this list raised the message, not
        // the one before it.
        platform.messages.clear();
        setting("卷筒纸尺寸", "卷筒纸尺寸", widths);
        set("纸张利用率", "80");
        sheet("600", "1571", "2");  // 1571 + 5 > 1575
        fitRoll(window);
        EXPECT_EQ(result(), (Result{"", "", ""})) << widths;
        EXPECT_EQ(text("纸张利用率"), "");
        ASSERT_EQ(platform.messages.size(), 1u) << widths;
        EXPECT_EQ(platform.messages[0].title, "错误");
        EXPECT_EQ(platform.messages[0].text,
                  "拼版尺寸超过卷筒纸最大宽度，请重新选择合适的拼版方式！");
    }
    // A running search tries many layouts, so a misfit raises no message there; the count stays at
    // the one left by the last pass.
    window.searchRunning = true;
    fitRoll(window);
    EXPECT_EQ(platform.messages.size(), 1u);
}

TEST_F(PaperFit, OvertypedWidthReplacesTheChosenOneInManualMode) {
    // The pair reads: when the fit chooses 1230, use the typed 1250 instead. It takes effect in
    // manual mode and only if the chosen width equals the first value.
    setting("卷筒纸尺寸", "卷筒纸尺寸将被替换", "1230");
    setting("卷筒纸尺寸", "卷筒纸尺寸临时", "1250");
    sheet("600", "400", "6");
    mode("手工");
    EXPECT_EQ(fitRoll(window), PaperVerdict::Fitted);
    EXPECT_EQ(result(), (Result{"1250", "605", "18"}));  // three sheets across 1250 as well
    // The typed width is counted: two sheets across 1000, one across 600 and 405, none across
    // 404 or 300.
    const std::tuple<const char*, Result, PaperVerdict> typed[] = {
        {"1000", {"1000", "605", "12"}, PaperVerdict::Fitted},
        {"600", {"600", "605", "6"}, PaperVerdict::Fitted},
        {"405", {"405", "605", "6"}, PaperVerdict::Fitted},
        {"404", {"404", "", ""}, PaperVerdict::TypedRollTooNarrow},
        {"300", {"300", "", ""}, PaperVerdict::TypedRollTooNarrow},
        {"", {"", "", ""}, PaperVerdict::TypedRollTooNarrow},
    };
    for (const auto& [width, roll, verdict] : typed) {
        setting("卷筒纸尺寸", "卷筒纸尺寸临时", width);
        set("纸张利用率", "99");
        EXPECT_EQ(fitRoll(window), verdict) << width;
        EXPECT_EQ(result(), roll) << width;
        // The fit clears the old rate when it fails; on success this test makes no claim about it.
        if (verdict != PaperVerdict::Fitted) {
            EXPECT_EQ(text("纸张利用率"), "") << width;
        }
    }
    // The stored pair stays as the user left it.
    EXPECT_EQ(settingOf("卷筒纸尺寸", "卷筒纸尺寸将被替换"), "1230");
    setting("卷筒纸尺寸", "卷筒纸尺寸临时", "1250");
    // The same pair is ignored outside manual mode, so the chosen 1230 stands.
    mode("按印刷机");
    fitRoll(window);
    EXPECT_EQ(text("卷筒宽"), "1230");
    // Another width chosen: no replacement.
    mode("手工");
    // Three sheets of 500 need 1505 and fill 1562 best. As that is not the 1230 named in the pair,
    // the typed width stays out.
    sheet("600", "500", "1");
    fitRoll(window);
    EXPECT_EQ(text("卷筒宽"), "1562");
}

TEST_F(PaperFit, NothingChosenIsNeverReplaced) {
    // The pair stored while the field was empty must not make a width appear for a sheet that
    // no roll holds.
    setting("卷筒纸尺寸", "卷筒纸尺寸临时", "1250");
    mode("手工");
    // 1600 + 5 is wider than the widest roll, 1575, so the chosen width is blank and would match a
    // blank stored one if the two were merely compared as text.
    sheet("600", "1600", "1");
    fitRoll(window);
    EXPECT_EQ(result(), (Result{"", "", ""}));
}

TEST(RollOfWidth, AsManySheetsAsTheWidthHoldsAndThePieceWithItsMinimum) {
    // Sheets across are the whole sheets that go into the width less 5 mm: (805 − 5) / 400 = 2,
    // but (804 − 5) / 400 gives 1. They stop at 100, so a width of 1e9 with a sheet of 1 mm stays
    // bounded. A zero or negative size in any of the three gives no sheets instead of a division
    // by zero or a negative count.
    struct Case {
        double width, across, along, minimumCut;
        int sheets;
        double rows, piece;
    };
    const Case cases[] = {
        {1000, 400, 600, 0, 2, 1, 605},  // 2 · 400 + 5 ≤ 1000 < 3 · 400 + 5
        {805, 400, 600, 0, 2, 1, 605},   // exactly two
        {804, 400, 600, 0, 1, 1, 605},  {404, 400, 600, 0, 0, 1, 0},  // not one sheet
        {1000, 400, 200, 0, 2, 3, 605},  // the 500 mm minimum: three rows of 200
        {1000, 400, 200, 1, 2, 1, 205}, {1e9, 1, 600, 0, 100, 1, 605},  // at most 100 across
        {1000, 0, 600, 0, 0, 1, 0},                                     // a sheet of no width
        {1000, 400, -5, 0, 0, 1, 0},    {-1000, 400, 600, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        const RollChoice roll = rollOfWidth(c.width, c.across, c.along, c.minimumCut);
        EXPECT_EQ(roll.sheetsAcross, c.sheets) << c.width << " / " << c.across;
        // With no sheet across, the other members of the choice are not checked; the rows and
        // piece in those cases are just fillers.
        if (c.sheets == 0) continue;
        EXPECT_EQ(roll.width, c.width);
        EXPECT_EQ(roll.rowsAlong, c.rows) << c.width;
        EXPECT_EQ(roll.pieceLength, c.piece) << c.width;
    }
    // Flag 2 is reported through hasLength, so a caller has to ask that before using the piece
    // length.
    EXPECT_FALSE(rollOfWidth(1000, 400, 600, 2).hasLength);
}

TEST_F(PaperFit, EachFitSaysWhetherItFoundAPaper) {
    sheet("600", "400", "1");
    EXPECT_EQ(fitRoll(window), PaperVerdict::Fitted);
    EXPECT_EQ(fitSheetPaper(window), PaperVerdict::Fitted);
    // Too large for both kinds of paper, yet the verdicts differ, which lets a caller tell which
    // kind failed.
    sheet("1600", "1600", "1");
    EXPECT_EQ(fitRoll(window), PaperVerdict::NoRoll);
    EXPECT_EQ(fitSheetPaper(window), PaperVerdict::NoSheet);
    set("拼后宽", "");
    // Fitted therefore also means that there was nothing to fit; it does not prove that the paper
    // fields hold a size.
    EXPECT_EQ(fitPaper(window, false), PaperVerdict::Fitted);  // no sheet, nothing tried
    EXPECT_EQ(fitPaper(window, true), PaperVerdict::Fitted);   // the custom paper takes any
}

// The fill compares 500 / 505 with 1000 / 1010, which are equal. The wider roll is listed first to
// show that the order of the list does not decide the tie. For the negative sheet, −20 + 5 = −15
// is below −10, so the bare width comparison would pass; sizes have to be checked for being
// positive first.
TEST(ChooseRoll, TiesKeepTheFewerSheetsAndTheNarrowerWidth) {
    // 1 × 500 in 505 and 2 × 500 in 1010 fill alike: the first stays.
    const RollChoice choice = chooseRoll({1010, 505}, 500, 600, 0);
    EXPECT_EQ(choice.width, 505);
    EXPECT_EQ(choice.sheetsAcross, 1);
    // Zero and negative widths hold nothing, even for a degenerate sheet.
    EXPECT_EQ(chooseRoll({0, -10}, -20, 600, 0).sheetsAcross, 0);
    // With no widths to try, the result is a choice of zero sheets, which is what callers test to
    // detect failure.
    EXPECT_EQ(chooseRoll({}, 100, 600, 0).sheetsAcross, 0);
    // An empty sheet fills nothing.
    EXPECT_EQ(chooseRoll({890}, 0, 0, 0).sheetsAcross, 0);
}

// --- Custom paper ------------------------------------------------------------------------------

TEST_F(PaperFit, CustomPaperTakesTheSheetAsItIs) {
    // The sheet is far larger than the custom paper, yet nothing is compared or refused. The
    // paper's size comes from the settings, where 长 goes into 卷筒宽, so blanking that one setting
    // blanks the width field.
    sheet("2000", "1500", "12");
    assignCustomPaper(window);
    EXPECT_EQ(result(), (Result{"960", "630", "12"}));
    setting("按纸张自动拼版", "长", "");
    assignCustomPaper(window);
    EXPECT_EQ(text("卷筒宽"), "");
}

// --- Drawing -----------------------------------------------------------------------------------

struct PaperDrawing : PaperFit {
    std::vector<CanvasOp> opsOf(OpKind kind) const {
        return testing::opsOfKind(window.areaCanvas, kind);
    }
    bool lineAt(int x1, int y1, int x2, int y2) const {
        return testing::findOp(window.areaCanvas, OpKind::Line, x1, y1, x2, y2) != nullptr;
    }
};

TEST_F(PaperDrawing, RollMarksAlongYAtTheLargestScale) {
    window.draw.drawScale = 0.6f;
    // Without a sheet the paper fields stay blank. The outline is still drawn by drawRollTicks
    // along with the marks, which is why one rectangle is expected at the end.
    fitRoll(window);  // nothing fitted: the outline is an empty rectangle
    drawRollTicks(window, TickAxis::Y);
    const auto lines = opsOf(OpKind::Line);
    const auto labels = opsOf(OpKind::Text);
    ASSERT_EQ(lines.size(), 10u);
    ASSERT_EQ(labels.size(), 10u);
    // 890 first, as stored; 787 at 472.2 px; 1092 above 1000 at its half.
    EXPECT_EQ(labels[0].text, "890");
    // 787 · 0.6 = 472.2 pixels up from 655 gives 182.8, cut to 182. Lines and labels are recorded
    // in the order of the stored list, so an index here is a position in that list.
    EXPECT_EQ(lines[1].y1, 182);
    EXPECT_EQ(lines[1].x1, 60);
    EXPECT_EQ(lines[1].x2, 40);
    EXPECT_EQ(labels[1].x1, 15);
    // 787 lies between 1575/2 and 1562/2, whose labels it would cover: the three stand apart.
    EXPECT_EQ(labels[1].text, "787");
    // The three places are 468.6, 472.2 and 472.5 pixels up, with their mean at 471.1. Spread 11
    // apart around it, the middle label, 787, lands at 471.1 itself. Less the 5 pixels that a
    // label stands above its tick, 655 − 471.1 − 5 is cut to 178. The tick does not move.
    EXPECT_EQ(labels[1].y1, 178);
    EXPECT_EQ(labels[4].text, "1092/2");
    EXPECT_EQ(lines[4].y1, 327);
    // The longer text starts further left, 4 instead of 15, so that it stays clear of the tick.
    EXPECT_EQ(labels[4].x1, 4);
    EXPECT_EQ(labels[4].y1, 322);
    for (const CanvasOp& op : labels) {
        EXPECT_EQ(op.pen, kOrange);
        EXPECT_EQ(op.fontSize, 8);
        EXPECT_EQ(op.angle, 0);
    }
    for (const CanvasOp& op : lines) EXPECT_EQ(op.pen, kOrange);
    EXPECT_EQ(opsOf(OpKind::Rect).size(), 1u);
}

TEST_F(PaperDrawing, RollMarksAlongXHalveOnlyAboveTheScaleBound) {
    // A width is halved when it passes the end of the ruler, which is 1500 mm at 0.4 and 2000 at
    // 0.3. So 1575 and 1562 are halved at 0.4 while 1194 stays whole, and at 0.3 even 1575 is
    // drawn in full: 60 + 1575 · 0.3 = 532.5, cut to 532.
    struct Case {
        float scale;
        int index;  // into the shipped list
        const char* label;
        int x;
        bool crowded;  // its label is moved off the tick's place to stand clear of another
    };
    const Case cases[] = {
        {0.4f, 9, "1562/2", 372, true},  // 1562 / 2 · 0.4 = 312.4, beside 787 and 1575/2
        {0.4f, 3, "1194", 537, false},
        {0.3f, 6, "1575", 532, true},  // the smallest scale shows every width whole
        {0.6f, 5, "661", 456, false},
    };
    for (const Case& c : cases) {
        window.areaCanvas.clear();
        window.draw.drawScale = c.scale;
        drawRollTicks(window, TickAxis::X);
        const auto lines = opsOf(OpKind::Line);
        const auto labels = opsOf(OpKind::Text);
        ASSERT_EQ(labels.size(), 10u);
        const CanvasOp& tick = lines[static_cast<size_t>(c.index)];
        const CanvasOp& label = labels[static_cast<size_t>(c.index)];
        EXPECT_EQ(label.text, c.label);
        EXPECT_EQ(tick.x1, c.x);
        EXPECT_EQ(tick.y1, 655);
        EXPECT_EQ(tick.y2, 675);
        if (c.crowded) {
            // The tick's place is exact, but a crowded label may shift by up to one line
            // thickness, so its position is given that much room.
            EXPECT_NEAR(label.x1, c.x + 7, 11) << c.label;
        } else {
            EXPECT_EQ(label.x1, c.x + 7) << c.label;
        }
        EXPECT_EQ(label.y1, 678);
        EXPECT_EQ(label.angle, -900);
    }
}

TEST_F(PaperDrawing, EveryListedWidthIsMarkedInTheListedOrder) {
    // The repeated width is not merged, and the wider one between them shows that marks are
    // neither sorted nor grouped: both 787 ticks fall on the same pixel row.
    setting("卷筒纸尺寸", "卷筒纸尺寸", "787,1092,787");
    window.draw.drawScale = 0.6f;
    drawRollTicks(window, TickAxis::Y);
    const auto lines = opsOf(OpKind::Line);
    const auto labels = opsOf(OpKind::Text);
    ASSERT_EQ(labels.size(), 3u);
    ASSERT_EQ(lines.size(), 3u);
    const std::tuple<const char*, int> marks[] = {{"787", 182}, {"1092/2", 327}, {"787", 182}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(labels[i].text, std::get<0>(marks[i])) << i;
        EXPECT_EQ(lines[i].y1, std::get<1>(marks[i])) << i;
    }
}

TEST_F(PaperDrawing, NoMarksOnSheetPaperOrAnUnknownScale) {
    check("不使用卷筒纸", true);
    drawRollTicks(window, TickAxis::Y);
    EXPECT_TRUE(opsOf(OpKind::Text).empty());
    // Sheet paper suppresses the roll marks alone; the paper's outline is still drawn in the same
    // orange.
    ASSERT_EQ(opsOf(OpKind::Rect).size(), 1u);
    EXPECT_EQ(opsOf(OpKind::Rect)[0].pen, kOrange);

    // Cleared before the second condition, so that each one has to keep the labels away without
    // help from the other.
    window.areaCanvas.clear();
    check("不使用卷筒纸", false);
    window.draw.drawScale = 0.5f;
    drawRollTicks(window, TickAxis::Y);
    EXPECT_TRUE(opsOf(OpKind::Text).empty());
}

TEST_F(PaperDrawing, RollPieceWithItsCutLines) {
    window.draw.drawScale = 0.6f;
    sheet("600", "400");
    set("卷筒宽", "830");
    set("卷筒长", "605");
    // The roll's width runs up the y axis and the piece length along x: 60 + 605 · 0.6 = 423. Cut
    // lines divide the piece evenly, so two sheets across 830 put one line at 415 · 0.6 = 249
    // pixels, which lands on row 405.
    drawPaperOutline(window);
    auto rects = opsOf(OpKind::Rect);
    auto lines = opsOf(OpKind::Line);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(std::tie(rects[0].x1, rects[0].y1, rects[0].x2, rects[0].y2),
              std::make_tuple(60, 156, 423, 655));  // 830 · 0.6f is a hair above 498
    // The width holds two sheets: one line between them, none along the length.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(std::tie(lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2),
              std::make_tuple(60, 405, 423, 405));

    // 1230 · 0.6 pixels are higher than the frame: the piece is cut off at its top line.
    window.areaCanvas.clear();
    set("卷筒宽", "1230");
    drawPaperOutline(window);
    // A piece that leaves the frame is drawn as separate lines instead of a rectangle, because its
    // outer edge must be left out: a line at the frame would look like the end of the paper.
    EXPECT_TRUE(opsOf(OpKind::Rect).empty());
    EXPECT_TRUE(lineAt(423, 55, 423, 655));
    EXPECT_TRUE(lineAt(60, 655, 60, 55));
    EXPECT_TRUE(lineAt(60, 408, 423, 408));  // three sheets: two cut lines
    EXPECT_TRUE(lineAt(60, 163, 423, 163));

    window.areaCanvas.clear();
    // Changed grain swaps the axes: the roll's width, still 1230 from above, now runs along x and
    // the length up y. Two sheets of 600 share 738 pixels, so the cut falls at 60 + 369 = 429, and
    // the two rows in 805 meet at 241.5 pixels, on row 413.
    check("改纸纹", true);
    set("卷筒长", "805");
    drawPaperOutline(window);
    rects = opsOf(OpKind::Rect);
    lines = opsOf(OpKind::Line);
    ASSERT_EQ(rects.size(), 0u);  // 805 · 0.6 = 483 pixels high fits, 1230 · 0.6 wide does not
    // The sides inside the frame, the right one cut off at its line; then the cut lines.
    EXPECT_TRUE(lineAt(60, 171, 660, 171));
    EXPECT_TRUE(lineAt(660, 655, 60, 655));
    EXPECT_TRUE(lineAt(60, 655, 60, 171));
    EXPECT_TRUE(lineAt(429, 171, 429, 655));
    EXPECT_TRUE(lineAt(60, 413, 660, 413));
}

TEST_F(PaperDrawing, PaperAndRollPiecesStayInsideTheFrame) {
    // At scale 0.4 the frame holds 1500 mm, so 300 and 1230 lie inside it and 2500 and 99999 reach
    // past. Pairing them covers a piece that passes the frame on neither side, on one side or on
    // both, for each paper and grain.
    const char* sizes[] = {"300", "1230", "2500", "99999"};
    for (const bool sheetPaper : {false, true}) {
        for (const bool grain : {false, true}) {
            for (const char* width : sizes) {
                for (const char* length : sizes) {
                    window.areaCanvas.clear();
                    window.draw.drawScale = 0.4f;
                    check("不使用卷筒纸", sheetPaper);
                    check("改纸纹", grain);
                    sheet("1100", "600");
                    set("卷筒宽", width);
                    set("卷筒长", length);
                    drawPaperOutline(window);
                    for (const CanvasOp& op : window.areaCanvas.ops()) {
                        for (const auto& [x, y] :
                             {std::pair{op.x1, op.y1}, std::pair{op.x2, op.y2}}) {
                            EXPECT_TRUE(x >= 60 && x <= 660 && y >= 55 && y <= 655)
                                << width << " x " << length << " at " << x << ", " << y;
                        }
                    }
                }
            }
        }
    }
}

TEST_F(PaperDrawing, WidthsAtOnePlaceKeepTheirTicksAndLabelsThatCanBeRead) {
    setting("卷筒纸尺寸", "卷筒纸尺寸", "889,888,880,661");
    for (const TickAxis axis : {TickAxis::Y, TickAxis::X}) {
        window.areaCanvas.clear();
        window.draw.drawScale = 0.6f;
        drawRollTicks(window, axis);
        const auto lines = opsOf(OpKind::Line);
        const auto labels = opsOf(OpKind::Text);
        ASSERT_EQ(labels.size(), 4u);
        // Every tick where its width is: 889 · 0.6 = 533.4 pixels from the corner, and so on.
        const int at[] = {533, 532, 528, 396};
        for (size_t i = 0; i < 4; ++i) {
            // Turns both axes into a distance from the corner, since y shrinks along the ruler
            // while x grows.
            const int tick = axis == TickAxis::Y ? 655 - lines[i].y1 : lines[i].x1 - 60;
            EXPECT_NEAR(tick, at[i], 1) << i;
        }
        // Labels in the ticks' order along the axis, a whole line of text (11 pixels) apart.
        auto along = [&](const CanvasOp& op) { return axis == TickAxis::Y ? -op.y1 : op.x1; };
        // The labels stand 11 apart before they are cut to whole pixels, which can take one pixel
        // off a gap; hence 10.
        EXPECT_GE(along(labels[0]) - along(labels[1]), 10);
        EXPECT_GE(along(labels[1]) - along(labels[2]), 10);
        // Far from the others, 661 keeps its place.
        EXPECT_EQ(axis == TickAxis::Y ? labels[3].y1 : labels[3].x1,
                  axis == TickAxis::Y ? 253 : 463);
    }
}

TEST_F(PaperDrawing, NoMarkBeyondTheRuler) {
    setting("卷筒纸尺寸", "卷筒纸尺寸", "1000,1001,2010");
    window.draw.drawScale = 0.6f;  // 1000 · 0.6 = 600: the ruler's end; 2010/2 lies beyond it
    drawRollTicks(window, TickAxis::Y);
    const auto labels = opsOf(OpKind::Text);
    // 1000 sits exactly on the end and stays whole, while 1001 passes it and is halved. 2010 / 2 =
    // 1005 would need 603 of the 600 pixels, and since a width is halved just once, it gets no
    // mark.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "1000");
    EXPECT_EQ(labels[1].text, "1001/2");
}

TEST_F(PaperDrawing, EmptyAndZeroItemsOfTheRollListHaveNoMark) {
    // What the roll window's filter leaves of ",abc,-5": the stored text stays as it is.
    setting("卷筒纸尺寸", "卷筒纸尺寸", ",,5,0,880");
    window.draw.drawScale = 0.6f;
    drawRollTicks(window, TickAxis::Y);
    std::vector<std::string> texts;
    for (const CanvasOp& op : opsOf(OpKind::Text)) texts.push_back(op.text);
    // 5 is far too narrow for a sheet but is still marked: the marks show the listed widths,
    // whether or not anything fits on them.
    EXPECT_EQ(texts, (std::vector<std::string>{"5", "880"}));
    EXPECT_EQ(opsOf(OpKind::Line).size(), 2u);
}

TEST_F(PaperDrawing, SheetOrCustomPaperLiesAlongTheSheetsLongSide) {
    window.draw.drawScale = 0.4f;
    set("卷筒宽", "1092");
    set("卷筒长", "787");
    struct Case {
        const char* mode;
        bool sheetPaper;
        const char* length;
        const char* width;
        std::tuple<int, int, int, int> rect;
    };
    // The paper's longer side follows the sheet's longer side. 1092 and 787 become 436.8 and 314.8
    // pixels, so a landscape sheet gives x2 = 496 and y1 = 340, and a portrait one 374 and 218.
    // The last two cases leave the sheet paper box off: the mode 按纸张 is enough to draw custom
    // paper instead of a roll piece.
    const Case cases[] = {
        {"按印刷机", true, "1000", "700", {60, 340, 496, 655}},
        {"手工", true, "700", "1000", {60, 218, 374, 655}},
        {"按纸张", false, "1000", "700", {60, 340, 496, 655}},
        {"按纸张", false, "700", "700", {60, 218, 374, 655}},  // a tie is not landscape
    };
    for (const Case& c : cases) {
        window.areaCanvas.clear();
        mode(c.mode);
        check("不使用卷筒纸", c.sheetPaper);
        sheet(c.length, c.width);
        drawPaperOutline(window);
        const auto rects = opsOf(OpKind::Rect);
        ASSERT_EQ(rects.size(), 1u) << c.mode;
        EXPECT_EQ(std::tie(rects[0].x1, rects[0].y1, rects[0].x2, rects[0].y2), c.rect) << c.mode;
        // Cut lines belong to roll pieces, so neither of these papers may have one.
        EXPECT_TRUE(opsOf(OpKind::Line).empty());
    }
}

TEST_F(PaperDrawing, NoModeDrawsNothing) {
    // The sizes are filled in, so the empty canvas is due to the missing mode and not to a missing
    // paper.
    mode("");
    set("卷筒宽", "1092");
    set("卷筒长", "787");
    sheet("1000", "700");
    drawPaperOutline(window);
    EXPECT_TRUE(window.areaCanvas.ops().empty());
}

// --- Absurd input ------------------------------------------------------------------------------

TEST_F(PaperDrawing, AbsurdSizesStayBounded) {
    const char* sizes[] = {"0", "", "1", "0.5", "99999999999999999999", "1e308", "-700"};
    // Besides zero, negative and empty items, 1e400 is beyond the range of a double, and
    // 99999999999 is too large for a 32-bit int.
    setting("卷筒纸尺寸", "卷筒纸尺寸", "1,99999999999,0,-5,1e400,,abc");
    for (const char* length : sizes) {
        for (const char* width : sizes) {
            window.areaCanvas.clear();
            sheet(length, width, "99999999999");
            for (bool grain : {false, true}) {
                check("改纸纹", grain);
                fitRoll(window);
                computeUtilization(window);
                fitSheetPaper(window);
                drawRollTicks(window, grain ? TickAxis::X : TickAxis::Y);
                set("卷筒宽", "1e12");
                set("卷筒长", "1e12");
                // The paper is set to 1e12 after the fits, so its cut lines have to be worked out
                // against sheets as small as 0.5 mm. Without a limit on their number the loop
                // would practically never end.
                drawPaperOutline(window);
            }
            // Counts the operations of both grain passes together. The bound is a generous ceiling
            // that catches runaway loops, not an expected number.
            EXPECT_LT(window.areaCanvas.ops().size(), 50000u) << length << " x " << width;
        }
    }
}

}  // namespace
}  // namespace tessavir
