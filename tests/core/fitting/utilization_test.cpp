// Material area per style and piece, and the utilization written to 纸张利用率.

#include "core/fitting/utilization.h"

#include <gtest/gtest.h>

#include <tuple>

#include "../support/field_steps.h"
#include "core/fitting/paper_fit.h"
#include "fitting_fixture.h"

namespace tessavir {
namespace {

// Checks the utilization from the inside out: first the area of material per style and piece, then
// the reading of a cut's caption and the rounding and range of the percentage, each through plain
// functions. The window tests at the end go through computeUtilization, which takes paper size,
// copies and caption from the form and writes 纸张利用率. An empty result means that no utilization can
// be given, whereas 0 is a result like any other. This helper fills the dimensions in a fixed
// order, so its calls read as length, width, height, tuck, inner, glue, lock and bottom.
BoxDimensions box(double L, double W, double H, double t, double i, double g, double k, double b) {
    BoxDimensions d;
    d.length = L;
    d.width = W;
    d.height = H;
    d.tuck = t;
    d.inner = i;
    d.glue = g;
    d.lock = k;
    d.bottom = b;
    return d;
}

TEST(MaterialArea, EveryStyleAndPiece) {
    const BoxDimensions tuck = box(150, 120, 120, 15, 40, 15, 0, 75);
    const BoxDimensions handle = box(150, 120, 120, 15, 40, 15, 60, 0);
    const BoxDimensions bag = box(150, 120, 120, 0, 0, 15, 60, 40);
    const BoxDimensions tissue = box(150, 120, 120, 0, 0, 15, 30, 0);
    BoxDimensions flat;
    flat.unfoldedLength = 300;
    flat.unfoldedWidth = 200;
    struct Case {
        BoxStyle style;
        PlatePiece piece;
        BoxDimensions dims;
        float area;
    };
    // Two plates add up to more than the whole: 79500 + 59250 is 1800 over 136950, which is a
    // second glue flap of 15 × 120, and Carton differs by the same amount. Without a plate the
    // area is 0, except for PaperBag, which then counts as plate 1. Numbers outside the known
    // styles give 0 as well.
    const Case cases[] = {
        // (15 + 540)·120 + 2·150·135 + 4·120·40
        {BoxStyle::ReverseTuck, PlatePiece::Whole, tuck, 126300},
        {BoxStyle::StraightTuck, PlatePiece::Whole, tuck, 126300},
        {BoxStyle::ReverseTuck, PlatePiece::Plate1, tuck, 126300},  // no plates for style 0
        {BoxStyle::TuckTopLockBottom, PlatePiece::Whole, tuck, 136950},
        {BoxStyle::TuckTopLockBottom, PlatePiece::Plate1, tuck, 79500},
        {BoxStyle::TuckTopLockBottom, PlatePiece::Plate2, tuck, 59250},
        {BoxStyle::TuckTopLockBottom, PlatePiece::NoPlate, tuck, 0},
        {BoxStyle::HangerBox, PlatePiece::Whole, box(150, 120, 100, 15, 40, 15, 0, 0), 100350},
        {BoxStyle::HandleBox, PlatePiece::Whole, handle, 84600},
        {BoxStyle::HandleBox, PlatePiece::Plate2, handle, 43200},
        {BoxStyle::HandleBox, PlatePiece::NoPlate, handle, 0},
        {BoxStyle::HandleLockBox, PlatePiece::Whole, handle, 114450},
        {BoxStyle::HandleLockBox, PlatePiece::Plate2, handle, 57000},
        {BoxStyle::Carton, PlatePiece::Whole, handle, 131400},
        {BoxStyle::Carton, PlatePiece::Plate1, handle, 66600},
        {BoxStyle::Carton, PlatePiece::Plate2, handle, 66600},
        {BoxStyle::TissueBox, PlatePiece::Whole, tissue, 100815},
        {BoxStyle::FlatBySize, PlatePiece::Whole, flat, 60000},
        {BoxStyle::CardMounted, PlatePiece::Whole, flat, 60000},
        {BoxStyle::PaperBag, PlatePiece::Whole, bag, 122100},
        {BoxStyle::PaperBag, PlatePiece::Plate1, bag, 62700},
        {BoxStyle::PaperBag, PlatePiece::NoPlate, bag, 62700},
        {static_cast<BoxStyle>(13), PlatePiece::Whole, tuck, 0},
        {static_cast<BoxStyle>(-1), PlatePiece::Whole, tuck, 0},
    };
    for (const Case& c : cases) {
        // Comparing floats exactly is sound here, because whole numbers of this size are held in a
        // 32-bit float without loss.
        EXPECT_EQ(materialAreaOf(c.style, c.dims, c.piece), c.area)
            << static_cast<int>(c.style) << " piece " << static_cast<int>(c.piece);
    }
}

// The product is taken in double and narrowed once at the end. Narrowing the two sides first could
// end on a neighbouring float, which the exact comparison would catch.
TEST(MaterialArea, HeldAsAThirtyTwoBitFloat) {
    BoxDimensions flat;
    flat.unfoldedLength = 12345.678;
    flat.unfoldedWidth = 3.3;
    EXPECT_EQ(materialAreaOf(BoxStyle::FlatBySize, flat, PlatePiece::Whole),
              static_cast<float>(12345.678 * 3.3));
}

TEST(SheetCaption, ThirtyFiveCutNamesAndNothingElse) {
    // Five series with seven cuts each make the thirty-five names. The series lie 19 slots apart,
    // from 95 for 正 down to 19 for 特3, and the divisor is the number in the cut's name, with 全 as
    // 1 and 对 as 2. There is no cut into seven, so 正七开 is as unknown as an empty caption.
    const std::tuple<const char*, int, int> cases[] = {
        {"正全开", 95, 1},  {"正四开", 95, 4},  {"大对开", 76, 2},  {"大八开", 76, 8},
        {"特1三开", 57, 3}, {"特2五开", 38, 5}, {"特3六开", 19, 6}, {"正大度", 0, 0},
        {"卷筒纸", 0, 0},   {"自定义", 0, 0},   {"", 0, 0},         {"正七开", 0, 0},
    };
    for (const auto& [caption, slot, divisor] : cases) {
        const SheetOfCaption sheet = sheetOfCaption(caption);
        EXPECT_EQ(sheet.fullSheetSlot, slot) << caption;
        EXPECT_EQ(sheet.divisor, divisor) << caption;
    }
}

TEST(UtilizationRounding, HalfwayGoesAwayFromZero) {
    // 42.25 lies exactly between two tenths and must go up to 42.3; rounding halves to the even
    // digit would give 42.2.
    EXPECT_EQ(utilizationOf(4225, 1, 100, 100, 1).percent, 42.3f);
    EXPECT_EQ(utilizationOf(4224, 1, 100, 100, 1).percent, 42.2f);
    EXPECT_EQ(utilizationOf(10000, 1, 100, 100, 1).percent, 100.0f);
    EXPECT_FALSE(utilizationOf(100, 1, 0, 100, 1).valid);
    // Nothing on no paper is 0 / 0 and must come out as invalid, not as 0 per cent.
    EXPECT_FALSE(utilizationOf(0, 1, 0, 0, 0).valid);
}

TEST(UtilizationRange, OnlyZeroToOneHundredPerCentIsAUtilization) {
    // The range is judged after rounding: 100.04 becomes 100.0 and passes, 100.06 becomes 100.1
    // and does not. Zero belongs to the range, anything below it does not.
    const std::tuple<float, double, bool, float> cases[] = {
        {10000, 1, true, 100.0f},  // the whole paper
        {10004, 1, true, 100.0f},  // rounds to 100
        {10006, 1, false, 0},      // 100.1: more than the paper
        {20000, 1, false, 0},      // twice the paper
        {0, 1, true, 0.0f},        // nothing of it
        {-1780, 1, false, 0},      // a negative size
        {100, -3, false, 0},       // a negative count
    };
    for (const auto& [area, copies, valid, percent] : cases) {
        const auto u = utilizationOf(area, copies, 100, 100, 1);
        EXPECT_EQ(u.valid, valid) << area << " x " << copies;
        // The percentage means something only for a valid result, so it is not compared otherwise.
        if (valid) {
            EXPECT_EQ(u.percent, percent) << area;
        }
    }
}

using Utilization = testing::FittingWindow;

TEST_F(Utilization, RollPaperDividesByThePiece) {
    styleZeroBox();
    set("卷筒宽", "787");
    set("卷筒长", "500");
    // The order of the rows matters: 96.3 is in the field when the count of 4 is tried, so the
    // empty text shows that the old value is removed and not merely left unwritten.
    const std::pair<const char*, const char*> cases[] = {
        {"3", "96.3"},  // 126300·3 / 500 / 787
        {"4", ""},      // 128.4: four copies cannot lie on that piece
        {"", ""},       // no count, no utilization
    };
    for (const auto& [copies, expected] : cases) {
        set("总拼数", copies);
        computeUtilization(window);
        EXPECT_EQ(text("纸张利用率"), expected) << copies;
    }
}

TEST_F(Utilization, SheetPaperUsesTheFullSheetShare) {
    styleZeroBox();
    check("不使用卷筒纸", true);
    set("卷筒宽", "884");
    set("卷筒长", "594");
    // The paper fields hold 884 x 594 but must not enter the result. With them the first row would
    // give 48.1, while half of the full sheet of 1194 x 889 gives 47.6.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"大对开", "2", "47.6"},  // 126300·2 / (1194·889 / 2)
        {"正四开", "1", "58.8"},  // 126300 / (1092·787 / 4)
    };
    for (const auto& [caption, copies, expected] : cases) {
        window.form.at("纸张尺寸").caption = caption;
        set("总拼数", copies);
        computeUtilization(window);
        EXPECT_EQ(text("纸张利用率"), expected) << caption;
    }
}

TEST_F(Utilization, NoPaperShowsNothing) {
    styleZeroBox();
    set("总拼数", "4");
    // Roll without a width (nothing fitted), roll without a length.
    set("卷筒宽", "");
    set("卷筒长", "500");
    set("纸张利用率", "99");
    // The 99 put in beforehand makes sure that an empty field is the work of this call.
    computeUtilization(window);
    EXPECT_EQ(text("纸张利用率"), "");
    set("卷筒宽", "787");
    set("卷筒长", "");
    computeUtilization(window);
    EXPECT_EQ(text("纸张利用率"), "");
    // Sheet paper under a caption that is no cut, or a special series without a size.
    check("不使用卷筒纸", true);
    set("卷筒长", "500");
    // The two captions fail at different points: the first names no cut at all, the second names
    // one whose full sheet has no size to divide.
    for (const char* caption : {"正大度", "特1全开"}) {
        set("纸张利用率", "99");
        window.form.at("纸张尺寸").caption = caption;
        computeUtilization(window);
        EXPECT_EQ(text("纸张利用率"), "") << caption;
    }
}

TEST_F(Utilization, TwoPieceWithoutAPlateHasNoArea) {
    window.style = BoxStyle::HandleBox;
    dimensions({{"长", "150"}, {"宽", "120"}, {"高", "120"}, {"锁舌", "60"}, {"粘位", "15"}});
    check("两片接", true);
    check("拼法1", true);
    // Method 1 prints the two pieces apart and needs to know which one is meant. As long as
    // neither plate is checked there is no piece, and the area is 0.
    EXPECT_EQ(selectedPlatePiece(window), PlatePiece::NoPlate);
    EXPECT_EQ(materialArea(window), 0.0f);
    set("卷筒宽", "787");
    set("卷筒长", "500");
    set("总拼数", "4");
    computeUtilization(window);
    // Paper and count are both there, so this is a true 0 per cent and is written, not left empty.
    EXPECT_EQ(text("纸张利用率"), "0");

    check("版2", true);
    EXPECT_EQ(selectedPlatePiece(window), PlatePiece::Plate2);
    // Methods 2 to 4 put both pieces on one sheet.
    check("拼法1", false);
    // 版2 stays checked from the step before, so the piece must follow from the method first and
    // the plate only after it.
    check("拼法2", true);
    EXPECT_EQ(selectedPlatePiece(window), PlatePiece::Whole);
}

TEST_F(Utilization, TwoByTwoStyleZeroOnTheShippedRolls) {
    styleZeroBox();
    sheet("1132", "671", "4");
    // Has to run before computeUtilization, which reads the roll width, the piece length and the
    // total count that this call writes. Two sheets of 671 fit across 1562, so the 4 copies become
    // 8, and 1132 + 5 gives the length of 1137.
    fitRoll(window);
    computeUtilization(window);
    EXPECT_EQ(text("卷筒宽"), "1562");
    EXPECT_EQ(text("卷筒长"), "1137");
    EXPECT_EQ(text("总拼数"), "8");
    EXPECT_EQ(text("纸张利用率"), "56.9");  // 126300·8 / 1137 / 1562
}

}  // namespace
}  // namespace tessavir
