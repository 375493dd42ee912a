// The quotation page of the tools window: its figures as the clerk types, the values it shares
// with the paper-cost page, what it says instead of figures, and the paper-cost page's count of
// the two pieces of a box.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../support/job_papers.h"
#include "../support/window_user.h"
#include "core/tools/layout_paper_cost.h"
#include "core/tools/tools_window.h"

namespace tessavir::testing {
namespace {

// 4 copies on a 700 × 500 sheet of a quarter cut, 2.5 m of rule each, on the 对开 class: at 1000
// boxes and 3 % that is 258 printed sheets, 印刷费 4 × 120, 版费 4 × 70, 刀模费 10 × 20 + 80,
// 模切费 100, 糊盒费 100: 1240 元 besides the paper.
JobLayout fourUp() {
    JobLayout job(quarterSheet(4));
    job.quote.plates = {{700, 500, {{4, 2.5}}}};
    job.quote.press = PressClass::Half;
    job.quote.pressName = "对开机";
    return job;
}

struct QuotationPage : ShippedWindow<ToolsWindow> {
    double number(const std::string& name) { return toNumber(text(name)); }
};

TEST_F(QuotationPage, FiguresFollowTheClerksInputs) {
    open(fourUp());
    click("报价");
    EXPECT_TRUE(control("报价").checked);
    const std::pair<const char*, const char*> expected[] = {
        {"报价印刷机", "对开机"}, {"印张数", "258"},  {"印刷费", "480"}, {"版费", "280"},
        {"覆膜费", "0"},          {"刀线长度", "10"}, {"刀模费", "280"}, {"模切费", "100"},
        {"糊盒费", "100"},        {"报价提示", ""},   {"阶梯报价1", ""}, {"阶梯单价1", ""}};
    for (const auto& [name, value] : expected) EXPECT_EQ(text(name), value) << name;
    // The paper is the paper-cost page's figure; the total adds the lines, the price the margin.
    EXPECT_EQ(text("报价纸张成本"), text("纸张成本"));
    EXPECT_NEAR(number("成本合计"), number("纸张成本") + 1240, 1e-9);
    EXPECT_NEAR(number("报价金额"), std::round(number("成本合计") * 115) / 100, 1e-9);
    EXPECT_NEAR(number("单价"), std::round(number("报价金额") * 10) / 10000, 1e-9);

    typeInto(*window, "反面色数", U"1");
    EXPECT_EQ(text("版费"), "350");
    EXPECT_EQ(text("印刷费"), "600");
    window->itemChosen("覆膜", 2);  // 0.35 m² × 258 × 2 × 0.4 = 72.24, below the minimum
    EXPECT_EQ(text("覆膜费"), "100");
    click("糊盒");
    EXPECT_EQ(text("糊盒费"), "0");
    typeInto(*window, "其它费用", U"12.5");
    typeInto(*window, "印数", U"2000");  // on the paper page: the quotation follows
    EXPECT_EQ(text("报价印数"), "2000");
    EXPECT_EQ(text("印张数"), "515");

    typeInto(*window, "阶梯数量2", U"5000");
    EXPECT_EQ(text("阶梯报价1"), "");
    EXPECT_FALSE(text("阶梯报价2").empty());
    EXPECT_NEAR(number("阶梯单价2"), std::round(number("阶梯报价2") / 5000 * 10000) / 10000, 1e-9);
    const QuotePageTexts kept = window->quoteInputs();
    EXPECT_EQ(kept.backColours, "1");
    EXPECT_EQ(kept.lamination, 2);
    EXPECT_FALSE(kept.glued);
    EXPECT_EQ(kept.otherCosts, "12.5");
    EXPECT_EQ(kept.breaks[1], "5000");

    // Opened again with what the job kept, the page shows it.
    const std::string amount = text("报价金额");
    open(fourUp(), std::nullopt, kept);
    typeInto(*window, "印数", U"2000");
    EXPECT_EQ(window->quoteInputs(), kept);
    EXPECT_EQ(text("报价金额"), amount);
}

TEST_F(QuotationPage, CopiesSpoilageGrammageAndTonPriceAreOneValueEach) {
    open(fourUp());
    const std::pair<const char*, std::vector<const char*>> shared[] = {
        {"报价印数", {"印数"}},
        {"报价损耗率", {"损耗率"}},
        {"报价克数", {"克数", "成本克数"}},
        {"报价吨价", {"吨价", "成本吨价"}}};
    for (const auto& [field, others] : shared) {
        typeInto(*window, field, U"7");
        for (const char* other : others) EXPECT_EQ(text(other), "7") << other;
        typeInto(*window, others.back(), U"9");
        EXPECT_EQ(text(field), "9") << field;
    }
}

TEST_F(QuotationPage, SaysWhyThereAreNoFigures) {
    const std::string figures[] = {"印张数", "印刷费", "成本合计", "报价金额", "单价"};
    JobLayout noPress = fourUp();
    noPress.quote.press.reset();
    struct Case {
        const char* what;
        JobLayout job;
        const char* field;
        std::u32string typed;
        const char* note;
    };
    const Case cases[] = {
        {"no layout", JobLayout{}, "印数", U"1000", "没有拼版，无法报价"},
        {"no press", noPress, "印数", U"1000", "没有合适的印刷机，无法报价"},
        {"no boxes", fourUp(), "报价印数", U"0", "印数为 0，无法报价"},
        {"a spoilage out of range", fourUp(), "报价损耗率", U"500", "损耗率应在 0 到 100 之间"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.job);
        typeInto(*window, c.field, c.typed);
        EXPECT_EQ(text("报价提示"), c.note);
        EXPECT_EQ(control("报价提示").textColor, kRed);
        for (const std::string& name : figures) EXPECT_EQ(text(name), "") << name;
    }
}

TEST_F(QuotationPage, ThePaperPageCountsBoxesOfTwoPieces) {
    // Two plates, 版1 and 版2 each a quarter with 4 pieces: both printed for every box.
    JobLayout plates(quarterSheet(4));
    plates.papers.push_back(quarterSheet(4));
    plates.rule = TwoPieceRule::TwoPlates;
    open(plates);
    EXPECT_EQ(text("用纸张数"), "516");  // 2 × ⌈1030 / 4⌉
    EXPECT_EQ(text("每张拼数"), "4 + 4");
    EXPECT_EQ(text("用纸成本提示"), kTwoPlatesPaperNote);

    JobLayout oneSheet(quarterSheet(2));
    oneSheet.rule = TwoPieceRule::OneSheet;
    open(oneSheet);
    EXPECT_EQ(text("用纸张数"), "515");
    EXPECT_EQ(text("用纸成本提示"), kOneSheetPaperNote);
    EXPECT_EQ(control("用纸成本提示").textColor, kBlack);

    // A box of one piece: no word on pieces.
    open(quarterSheet(4));
    EXPECT_EQ(text("用纸成本提示"), "");
}

}  // namespace
}  // namespace tessavir::testing
