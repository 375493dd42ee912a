#include "core/tools/paper_cost.h"

#include <gtest/gtest.h>

namespace tessavir {
namespace {

JobPaper sheet(const char* cut, int cuts, double length, double width, double copies) {
    JobPaper p;
    p.kind = JobPaper::Kind::Sheet;
    p.cutName = cut;
    p.cutsPerFullSheet = cuts;
    p.fullLength = length;
    p.fullWidth = width;
    p.paperWidth = 1;  // the cut's own size plays no part
    p.paperLength = 1;
    p.copiesPerPaper = copies;
    return p;
}

JobPaper paperOfKind(JobPaper::Kind kind, double width, double length, double copies) {
    JobPaper p;
    p.kind = kind;
    p.paperWidth = width;
    p.paperLength = length;
    p.copiesPerPaper = copies;
    return p;
}

TEST(PaperCost, SheetsRollsAndCustomPaper) {
    struct Case {
        const char* what;
        JobPaper paper;
        PaperCostInputs in;
        PaperCostTexts expected;
    };
    const Case cases[] = {
        {"a quarter sheet: 1000 × 103 % / 4 = 257.5 sheets, 65 full sheets",
         sheet("正四开", 4, 1092, 787, 4),
         {1000, 3, 157, 4270},
         {true, "正四开, 全张 1092 × 787 的 1/4", "4", "258", "65", "8.77", "37.45", "0.0374", ""}},
        {"whole quotients are not pushed up: 1000 × 100 % / 8 = 125, / 5 = 25",
         sheet("正五开", 5, 1000, 1000, 8),
         {1000, 0, 100, 1000},
         {true, "正五开, 全张 1000 × 1000 的 1/5", "8", "125", "25", "2.5", "2.5", "0.0025", ""}},
        {"a full sheet names no fraction",
         sheet("大全开", 1, 1194, 889, 4),
         {10000, 3, 157, 4270},
         {true, "大全开, 全张 1194 × 889", "4", "2575", "2575", "429.12", "1832.36", "0.1832", ""}},
        {"a spoilage with a fraction: 1000 × 102.5 % / 2 = 512.5",
         paperOfKind(JobPaper::Kind::Roll, 1230, 615, 2),
         {1000, 2.5, 200, 5000},
         {true, "卷筒纸 1230 × 615", "2", "513", "", "77.61", "388.06", "0.3881", ""}},
        {"custom paper",
         paperOfKind(JobPaper::Kind::Custom, 960, 630, 3),
         {300, 0, 250, 6000},
         {true, "自定义 960 × 630", "3", "100", "", "15.12", "90.72", "0.3024", ""}},
    };
    for (const Case& c : cases) {
        const PaperCostTexts t = paperCostOf(c.paper, c.in);
        EXPECT_EQ(t.hasImposition, c.expected.hasImposition) << c.what;
        EXPECT_EQ(t.paper, c.expected.paper) << c.what;
        EXPECT_EQ(t.copiesPerPaper, c.expected.copiesPerPaper) << c.what;
        EXPECT_EQ(t.papers, c.expected.papers) << c.what;
        EXPECT_EQ(t.fullSheets, c.expected.fullSheets) << c.what;
        EXPECT_EQ(t.weightKg, c.expected.weightKg) << c.what;
        EXPECT_EQ(t.cost, c.expected.cost) << c.what;
        EXPECT_EQ(t.costPerCopy, c.expected.costPerCopy) << c.what;
    }
}

TEST(PaperCost, NoImpositionOrNoCopiesGivesNoFigures) {
    struct Case {
        const char* what;
        JobPaper paper;
        double copies;
        bool hasImposition;
    };
    const Case cases[] = {
        {"nothing imposed", JobPaper{}, 1000, false},
        {"no copies per paper", paperOfKind(JobPaper::Kind::Roll, 1230, 615, 0), 1000, false},
        {"a roll without a piece length", paperOfKind(JobPaper::Kind::Roll, 1230, 0, 2), 1000,
         false},
        {"a sheet whose cut is not known", sheet("正大度", 0, 0, 0, 4), 1000, false},
        {"no copies ordered", paperOfKind(JobPaper::Kind::Roll, 1230, 615, 2), 0, true},
        {"an absurd order", paperOfKind(JobPaper::Kind::Roll, 1230, 615, 2), 1e308, true},
    };
    for (const Case& c : cases) {
        const PaperCostTexts t = paperCostOf(c.paper, {c.copies, 3, 157, 4270});
        EXPECT_EQ(t.hasImposition, c.hasImposition) << c.what;
        for (const std::string* s : {&t.paper, &t.papers, &t.weightKg, &t.cost, &t.costPerCopy})
            EXPECT_EQ(*s, "") << c.what;
    }
}

TEST(PaperCost, SpoilageBeyondAHundredPercentGivesNoFiguresButItsReason) {
    struct Case {
        double spoilage;
        bool figures;
    };
    const Case cases[] = {{0, true}, {100, true}, {100.5, false}, {5000, false}};
    for (const Case& c : cases) {
        const PaperCostTexts t = paperCostOf(paperOfKind(JobPaper::Kind::Roll, 1230, 615, 2),
                                             {1000, c.spoilage, 157, 4270});
        EXPECT_EQ(t.papers.empty(), !c.figures) << c.spoilage;
        EXPECT_EQ(t.cost.empty(), !c.figures) << c.spoilage;
        EXPECT_EQ(t.problem, c.figures ? "" : "损耗率应在 0 到 100 之间") << c.spoilage;
    }
    // No copies ordered yet: the range is still told.
    EXPECT_EQ(
        paperCostOf(paperOfKind(JobPaper::Kind::Roll, 1230, 615, 2), {0, 5000, 157, 4270}).problem,
        kSpoilageOutOfRange);
}

TEST(PaperCost, CeilingOfAWholeQuotientIsTheQuotient) {
    // 0.1 × 3 / 0.3 lands a hair above 1 in binary arithmetic.
    EXPECT_EQ(ceilingOfQuotient(0.1 * 3, 0.3), 1);
    EXPECT_EQ(ceilingOfQuotient(1000 * 103.0, 100 * 4.0), 258);
    EXPECT_EQ(ceilingOfQuotient(1000 * 100.0, 100 * 8.0), 125);
    EXPECT_EQ(ceilingOfQuotient(7, 7.0000001), 1);
    EXPECT_EQ(ceilingOfQuotient(7.0000001, 7), 2);
}

}  // namespace
}  // namespace tessavir
