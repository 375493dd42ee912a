// The price table dialog: every value of the table with its default, the note on the example
// prices until the table is saved, a value at fault refused by name, and the quotation page
// repriced by a confirmed table.

#include "core/quote/price_table_window.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/window_user.h"
#include "core/form/key_press.h"
#include "core/quote/price_table.h"
#include "core/quote/price_table_store.h"
#include "core/tools/tools_window.h"

namespace tessavir::testing {
namespace {

using PriceTableDialog = ShippedWindow<PriceTableWindow>;

TEST_F(PriceTableDialog, ShowsEveryValueAndTheNoteUntilSaved) {
    open();
    EXPECT_EQ(window->form.title, "价格表");
    for (const PriceEntry& e : priceTextsOf(PriceTable{})) EXPECT_EQ(text(e.key), e.text) << e.key;
    EXPECT_EQ(text("开机费3"), "200");
    EXPECT_EQ(text("价格表说明"), kExamplePricesNote);
    click("价格表确定");
    EXPECT_TRUE(window->confirmed);
    open();
    EXPECT_EQ(text("价格表说明"), "");
}

TEST_F(PriceTableDialog, AValueAtFaultIsNamedAndNothingIsStored) {
    const std::pair<const char*, const char*> faults[] = {{"开机费2", ""}, {"覆膜单价", "0.4元"}};
    for (const auto& [key, typed] : faults) {
        open();
        pasteInto(*window, "版费1", "45");
        pasteInto(*window, key, typed);
        click("价格表确定");
        EXPECT_NE(text("价格表提示").find(key), std::string::npos) << key;
        EXPECT_FALSE(window->closed) << key;
        EXPECT_EQ(setting("报价", "版费1"), "") << key;
    }
    open();
    pasteInto(*window, "版费1", "45");
    pasteInto(*window, "公司名称", "");  // the particulars may stay empty
    click("价格表确定");
    EXPECT_TRUE(window->closed);
    EXPECT_EQ(setting("报价", "版费1"), "45");
}

TEST_F(PriceTableDialog, CancelEscapeAndTheTitleBarStoreNothing) {
    const std::function<void(WindowModel&)> leaves[] = {
        [](WindowModel& w) { clickControl(w, "价格表取消"); },
        [](WindowModel& w) { pressKey(w, "版费1", Key::Escape); },
        [](WindowModel& w) { w.closeRequested(); }};
    for (const auto& leave : leaves) {
        open();
        pasteInto(*window, "版费1", "45");
        leave(*window);
        EXPECT_TRUE(window->closed);
        EXPECT_EQ(setting("报价", "版费1"), "");
        EXPECT_FALSE(priceTableSaved(settings));
    }
}

struct QuotePagePrices : ShippedWindow<ToolsWindow> {};

TEST_F(QuotePagePrices, AConfirmedTableRepricesThePage) {
    JobPaper paper;
    paper.kind = JobPaper::Kind::Roll;
    paper.paperWidth = 889;
    paper.paperLength = 600;
    paper.copiesPerPaper = 4;
    JobLayout job(paper);
    job.quote.plates = {{700, 500, {{4, 2.5}}}};
    job.quote.press = PressClass::Half;
    job.quote.pressName = "对开机";
    open(job);
    click("报价");
    EXPECT_EQ(text("版费"), "280");  // 4 colours × 70
    platform.onModal = [](WindowModel& table) {
        pasteInto(table, "版费2", "100");
        clickControl(table, "价格表确定");
    };
    click("价格表");
    EXPECT_EQ(text("版费"), "400");
    platform.onModal = [](WindowModel& table) {
        pasteInto(table, "版费2", "10");
        clickControl(table, "价格表取消");
    };
    click("价格表");
    EXPECT_EQ(text("版费"), "400");
}

}  // namespace
}  // namespace tessavir::testing
