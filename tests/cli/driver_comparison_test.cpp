// The driver's 最低成本 radio and 方案对比 table: the rows keyed by the column captions in the
// order shown, a row chosen with --pick applied to the main window, the table copied as text,
// and the strategy kept by the job file.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace tessavir::testing {
namespace {

using nlohmann::ordered_json;

const std::vector<std::string> kCaptions = {"拼法",     "横 × 竖",  "拼后尺寸",   "纸张",
                                            "每张拼数", "利用率",   "建议印刷机", "印张数",
                                            "纸张成本", "报价金额", "单价"};

ordered_json parsed(const CliRun& run) {
    EXPECT_EQ(run.status, 0) << run.err;
    return ordered_json::parse(run.out);
}

// The table of the comparison window as it closed.
const ordered_json& tableOf(const ordered_json& out) {
    for (const ordered_json& w : out["closed"])
        if (w["window"] == "ComparisonWindow") return w["controls"]["方案对比"];
    ADD_FAILURE() << "no comparison window closed";
    static const ordered_json none = ordered_json::object();
    return none;
}

// The box of the README's example: 100 × 60 × 150 on sheet paper, searched on the half-sheet
// press, for 500 boxes.
std::vector<std::string> exampleSearch(const std::string& dir, const std::string& strategy) {
    EXPECT_EQ(
        runCli({"--program-dir", dir, "settings", "set", "印刷尺寸范围", "自动拼版", "1"}).status,
        0);
    return {"--program-dir", dir,        "--style", "0",        "--set",   "长=100",
            "--set",         "宽=60",    "--set",   "高=150",   "--click", "不使用卷筒纸",
            "--click",       "辅助工具", "--click", "用纸成本", "--set",   "印数=500",
            "--click",       "关闭1",    "--click", strategy,   "--click", "自动拼版和手工试拼"};
}

TEST(DriverComparison, RowsAreKeyedByTheCaptionsAndAPickedRowIsApplied) {
    CliTempDir dir;
    std::vector<std::string> args = exampleSearch(dir.path, "最低成本");
    for (const char* a : {"--click", "方案对比按钮", "--pick", "方案对比=1", "--close"})
        args.push_back(a);
    const ordered_json out = parsed(runCli(args));
    const ordered_json& main = out["main"]["controls"];
    EXPECT_EQ(main["标签27"]["text"], "最低成本拼法");
    EXPECT_EQ(main["最低成本"]["checked"], true);
    const ordered_json& table = tableOf(out);
    ASSERT_GE(table["rows"].size(), 2u);
    for (const ordered_json& row : table["rows"]) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : row.items()) {
            keys.push_back(key);
            EXPECT_TRUE(value.is_string()) << key;
        }
        EXPECT_EQ(keys, kCaptions);
    }
    EXPECT_EQ(table["selected"], 1);
    // The row chosen is on the main window: its counts, its sheet and its utilization.
    const ordered_json& row = table["rows"][1];
    EXPECT_EQ(row["横 × 竖"], main["横拼数"]["text"].get<std::string>() + " × " +
                                  main["竖拼数"]["text"].get<std::string>());
    EXPECT_EQ(row["拼后尺寸"], main["拼后长"]["text"].get<std::string>() + " × " +
                                   main["拼后宽"]["text"].get<std::string>());
    EXPECT_EQ(row["利用率"], main["纸张利用率"]["text"].get<std::string>() + "%");
    // The cheapest layout is the result list's first entry and the table's first row: 1 × 2 on
    // 四开机, although 1 × 3 uses 78.4 % of its paper.
    EXPECT_EQ(main["最终利用率列表框"]["items"][0], "56.4");
    EXPECT_EQ(table["rows"][0]["横 × 竖"], "1 × 2");
    EXPECT_EQ(table["rows"][0]["建议印刷机"], "四开机");
    EXPECT_EQ(table["rows"][0]["单价"], "2.1089");
}

// The main window holds the table itself: read and chosen right after a search, by press and by
// paper, the same rows the comparison window shows.
TEST(DriverComparison, TheMainWindowHoldsTheTableOfTheLastSearch) {
    CliTempDir dir;
    const ordered_json before = parsed(runCli({"--program-dir", dir.path, "--style", "0"}));
    EXPECT_TRUE(before["main"]["controls"]["方案对比"]["rows"].empty());
    for (const char* mode : {"按印刷机", "按纸张"}) {
        SCOPED_TRACE(mode);
        const std::vector<std::string> search = {"--program-dir", dir.path,
                                                 "--style",       "0",
                                                 "--set",         "长=100",
                                                 "--set",         "宽=60",
                                                 "--set",         "高=150",
                                                 "--click",       mode,
                                                 "--click",       "自动拼版和手工试拼"};
        std::vector<std::string> picked = search;
        picked.insert(picked.end(), {"--pick", "方案对比=1"});
        const ordered_json shown = parsed(runCli(search));
        const ordered_json& table = shown["main"]["controls"]["方案对比"];
        ASSERT_GE(table["rows"].size(), 2u);
        for (const ordered_json& row : table["rows"]) {
            std::vector<std::string> keys;
            for (const auto& [key, value] : row.items()) keys.push_back(key);
            EXPECT_EQ(keys, kCaptions);
        }
        EXPECT_EQ(table["selected"], 0);        // the first entry is on screen
        if (std::string(mode) == "按印刷机") {  // by paper there is no result list
            std::vector<std::string> viaWindow = search;
            viaWindow.insert(viaWindow.end(), {"--click", "方案对比按钮", "--close"});
            EXPECT_EQ(tableOf(parsed(runCli(viaWindow)))["rows"], table["rows"]);
        }
        const ordered_json out = parsed(runCli(picked));
        const ordered_json& main = out["main"]["controls"];
        const ordered_json& row = table["rows"][1];
        EXPECT_EQ(main["方案对比"]["selected"], 1);
        EXPECT_EQ(row["横 × 竖"], main["横拼数"]["text"].get<std::string>() + " × " +
                                      main["竖拼数"]["text"].get<std::string>());
        EXPECT_EQ(row["拼后尺寸"], main["拼后长"]["text"].get<std::string>() + " × " +
                                       main["拼后宽"]["text"].get<std::string>());
    }
}

TEST(DriverComparison, TheProofPrintsTheTableWhenAsked) {
    CliTempDir dir;
    for (const bool asked : {false, true}) {
        const std::string pdf = dir.path + (asked ? "/asked.pdf" : "/plain.pdf");
        std::vector<std::string> args = {
            "--program-dir", dir.path,      "--style", "0",      "--set",   "长=100",
            "--set",         "宽=60",       "--set",   "高=150", "--click", "自动拼版和手工试拼",
            "--click",       "方案对比按钮"};
        if (asked) args.insert(args.end(), {"--click", "印在拼版图上"});
        args.insert(args.end(), {"--close", "--export", pdf});
        const ordered_json out = parsed(runCli(args));
        const std::string text = commandOutput("pdftotext '" + pdf + "' -");
        EXPECT_EQ(text.find("方案对比") != std::string::npos, asked) << text;
        const std::string price = out["main"]["controls"]["方案对比"]["rows"][1]["单价"];
        EXPECT_EQ(text.find(price) != std::string::npos, asked) << price << "\n" << text;
    }
}

TEST(DriverComparison, CopiesTheTableAsTabSeparatedText) {
    CliTempDir dir;
    const ordered_json out =
        parsed(runCli({"--program-dir", dir.path, "--style", "0", "--click", "自动拼版和手工试拼",
                       "--click", "方案对比按钮", "--click", "复制方案对比", "--close"}));
    const std::string text = out["clipboard"];
    const ordered_json& table = tableOf(out);
    std::string expected;
    for (size_t i = 0; i < kCaptions.size(); ++i) expected += (i ? "\t" : "") + kCaptions[i];
    expected += "\n";
    for (const ordered_json& row : table["rows"]) {
        bool first = true;
        for (const auto& [key, value] : row.items()) {
            expected += (first ? "" : "\t") + value.get<std::string>();
            first = false;
        }
        expected += "\n";
    }
    EXPECT_EQ(text, expected);
}

TEST(DriverComparison, BadRowsAndAnEmptyTableAreRefusedOrSaidSo) {
    CliTempDir dir;
    const CliRun beyond =
        runCli({"--program-dir", dir.path, "--style", "0", "--click", "自动拼版和手工试拼",
                "--click", "方案对比按钮", "--pick", "方案对比=20"});
    EXPECT_EQ(beyond.status, 2);
    EXPECT_NE(beyond.err.find("方案对比"), std::string::npos) << beyond.err;
    // Before any search the button is out of sight with the result list.
    const CliRun hidden = runCli({"--program-dir", dir.path, "--click", "方案对比按钮"});
    EXPECT_EQ(hidden.status, 2);
}

TEST(DriverComparison, TheJobFileKeepsTheLowestCostStrategy) {
    CliTempDir dir;
    const std::string job = dir.path + "/cheapest.job";
    parsed(runCli({"--program-dir", dir.path, "--style", "0", "--click", "最低成本", "--click",
                   "自动拼版和手工试拼", "--save", job}));
    const ordered_json out = parsed(runCli({"--program-dir", dir.path, "--open", job}));
    EXPECT_EQ(out["main"]["controls"]["最低成本"]["checked"], true);
    EXPECT_EQ(out["main"]["controls"]["智能拼法"]["checked"], false);
    EXPECT_EQ(out["main"]["controls"]["标签27"]["text"], "最低成本拼法");
}

// A row of the table beyond the result list's entries is on screen again when the job is opened.
TEST(DriverComparison, ARowBeyondTheResultListComesBackWithTheJob) {
    CliTempDir dir;
    const std::string job = dir.path + "/beyond.job";
    std::vector<std::string> args = exampleSearch(dir.path, "智能拼法");
    for (const std::string& a :
         {std::string("--click"), std::string("方案对比按钮"), std::string("--pick"),
          std::string("方案对比=3"), std::string("--close"), std::string("--save"), job})
        args.push_back(a);
    const ordered_json saved = parsed(runCli(args));
    const ordered_json& table = tableOf(saved);
    ASSERT_EQ(table["rows"].size(), 4u);
    const ordered_json& before = saved["main"]["controls"];
    EXPECT_EQ(before["最终利用率列表框"]["selected"], -1);  // three entries: the row is not one
    EXPECT_EQ(table["rows"][3]["横 × 竖"], before["横拼数"]["text"].get<std::string>() + " × " +
                                               before["竖拼数"]["text"].get<std::string>());
    const ordered_json opened = parsed(runCli({"--program-dir", dir.path, "--open", job}));
    const ordered_json& after = opened["main"]["controls"];
    for (const char* name : {"横拼数", "竖拼数", "拼后长", "拼后宽", "纸张利用率"})
        EXPECT_EQ(after[name]["text"], before[name]["text"]) << name;
    EXPECT_TRUE(opened["messages"].empty()) << opened["messages"].dump();
}

}  // namespace
}  // namespace tessavir::testing
