// The menu bar's entries open what the main window's own controls open, the tools window at the
// page named, and offer the proof only while there is a sheet to prove.

#include "core/shell/main_menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../imposition/imposition_window.h"
#include "../support/window_user.h"

namespace tessavir::testing {
namespace {

struct MainMenu : ImpositionWindow {
    const MenuEntry& entry(const std::string& menu, const std::string& text) {
        for (const MenuEntry& e : mainMenuEntries())
            if (menu == e.menu && text == e.text) return e;
        ADD_FAILURE() << "no entry " << menu << " → " << text;
        return mainMenuEntries().front();
    }
    // What a way of opening shows: the modal windows' titles and the documents.
    std::vector<std::string> opened(const std::function<void()>& how) {
        platform.modalTitles.clear();
        platform.documents.clear();
        how();
        std::vector<std::string> out = platform.modalTitles;
        out.insert(out.end(), platform.documents.begin(), platform.documents.end());
        return out;
    }
};

TEST_F(MainMenu, BarHoldsItsMenusInOrderWithTheirShortcuts) {
    std::vector<std::string> menus;
    for (const MenuEntry& e : mainMenuEntries())
        if (menus.empty() || menus.back() != e.menu) menus.push_back(e.menu);
    EXPECT_EQ(menus, (std::vector<std::string>{"文件", "资料", "工具", "帮助"}));
    const std::pair<const char*, const char*> shortcuts[] = {{"导出刀模图…", "Ctrl+E"},
                                                             {"导出拼版图…", "Ctrl+Shift+E"},
                                                             {"打印…", "Ctrl+P"},
                                                             {"退出", "Ctrl+Q"}};
    for (const auto& [text, keys] : shortcuts)
        EXPECT_STREQ(entry("文件", text).shortcut, keys) << text;
    EXPECT_STREQ(entry("帮助", "帮助").shortcut, "F1");
}

TEST_F(MainMenu, EntriesOpenWhatTheWindowsControlsOpen) {
    struct Case {
        const char* menu;
        const char* text;
        std::function<void()> control;  // the way the main window offers it by itself
    };
    const Case cases[] = {
        {"资料", "纸张开度",
         [&] {
             click("不使用卷筒纸");
             click("纸张尺寸");
             click("不使用卷筒纸");
         }},
        {"资料", "印刷机印刷范围", [&] { window.doubleClicked("按印刷机"); }},
        {"资料", "卷筒纸宽度", [&] { click("纸张尺寸"); }},
        {"资料", "自定义纸张",
         [&] {
             click("按纸张");
             window.doubleClicked("按纸张");
             click("按印刷机");
         }},
        {"工具", "辅助工具", [&] { click("辅助工具"); }},
        {"帮助", "帮助", [&] { click("帮助"); }},
        {"帮助", "关于", [&] { click("关于"); }},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> byControl = opened(c.control);
        ASSERT_EQ(byControl.size(), 1u) << c.text;
        EXPECT_EQ(opened([&] { runMenuEntry(window, entry(c.menu, c.text)); }), byControl)
            << c.text;
    }
}

TEST_F(MainMenu, ToolsEntriesOpenTheirPage) {
    for (const char* page : {"汇率换算", "单价转换", "吨价令价转换", "用纸成本", "报价"}) {
        std::string front;
        platform.onModal = [&](WindowModel& tools) {
            for (const Control& c : tools.form.controls())
                if (c.kind == ControlKind::TabPage && c.checked) front = c.name;
        };
        runMenuEntry(window, entry("工具", page));
        EXPECT_EQ(front, page);
    }
}

TEST_F(MainMenu, ThePriceTableOpensFromTheMenuAndFromTheQuotationPage) {
    EXPECT_EQ(opened([&] { runMenuEntry(window, entry("工具", "价格表…")); }),
              std::vector<std::string>{"价格表"});
    platform.onModal = [&](WindowModel& modal) {
        if (modal.form.title == "辅助工具") {
            clickControl(modal, "报价");
            clickControl(modal, "价格表");
        }
        modal.closed = true;
    };
    EXPECT_EQ(opened([&] { click("辅助工具"); }), (std::vector<std::string>{"辅助工具", "价格表"}));
}

TEST_F(MainMenu, ProofAndPrintOnlyWithAnImposedSheet) {
    const auto offered = [&](const char* text) {
        return menuCommandOffered(window, entry("文件", text).command);
    };
    EXPECT_TRUE(offered("导出刀模图…"));
    EXPECT_FALSE(offered("导出拼版图…"));
    EXPECT_FALSE(offered("打印…"));
    manualTrial(0, "2", "2");
    EXPECT_TRUE(offered("导出拼版图…"));
    EXPECT_TRUE(offered("打印…"));
    choose(6);
    EXPECT_FALSE(offered("打印…"));
}

TEST_F(MainMenu, ExitClosesTheWindow) {
    runMenuEntry(window, entry("文件", "退出"));
    EXPECT_TRUE(window.closed);
}

TEST_F(MainMenu, CustomPaperConfirmedOutsideItsModeLeavesThePaperFields) {
    manualTrial(0, "2", "2");
    const std::string width = text("卷筒宽"), length = text("卷筒长");
    platform.onModal = [](WindowModel& custom) {
        pasteInto(custom, "自定义长", "900");
        pasteInto(custom, "自定义宽", "600");
        clickControl(custom, "自定义尺寸确定");
    };
    runMenuEntry(window, entry("资料", "自定义纸张"));
    EXPECT_EQ(setting("按纸张自动拼版", "长"), "900");
    EXPECT_EQ(text("卷筒宽"), width);
    EXPECT_EQ(text("卷筒长"), length);
    // In its own mode the confirmed size is shown at once, as from the mode radio.
    click("按纸张");
    runMenuEntry(window, entry("资料", "自定义纸张"));
    EXPECT_EQ(text("卷筒宽"), "900");
    EXPECT_EQ(text("卷筒长"), "600");
}

}  // namespace
}  // namespace tessavir::testing
