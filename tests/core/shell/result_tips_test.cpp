// The tips of the result list's entries say what choosing each entry lays out: the same method,
// counts, imposed size, paper and press as the result fields show once it is chosen.

#include "core/shell/result_tips.h"

#include <gtest/gtest.h>

#include <string>

#include "../imposition/imposition_window.h"
#include "core/fitting/press_fit.h"

namespace tessavir::testing {
namespace {

struct ResultTips : ImpositionWindow {
    const Control& list() { return control("最终利用率列表框"); }

    // The tip as the fields of the window describe the layout on screen.
    std::string describedByFields() {
        std::string method;
        for (const char* radio : {"拼法1", "拼法2", "拼法3", "拼法4"})
            if (control(radio).checked) method = radio;
        const std::string paper =
            control("不使用卷筒纸").checked ? control("纸张尺寸").caption : std::string("卷筒纸");
        const PressFit& press = window.layout.result.press;
        const PressClass c = press.suggested.back();
        return method + "，横拼数 " + text("横拼数") + "，竖拼数 " + text("竖拼数") +
               "\n拼后尺寸 " + text("拼后长") + " × " + text("拼后宽") + " mm" + "\n纸张 " + paper +
               " " + text("卷筒宽") + " × " + text("卷筒长") + " mm" + "\n建议印刷机 " +
               pressName(c, window.referenceData().presses[static_cast<size_t>(c)]);
    }
};

TEST_F(ResultTips, EachEntrySaysWhatChoosingItShows) {
    struct Case {
        int style;
        bool sheet;
    };
    for (const Case c : {Case{0, false}, Case{0, true}, Case{11, true}, Case{6, false}}) {
        SCOPED_TRACE(std::to_string(c.style) + (c.sheet ? " sheet" : " roll"));
        choose(c.style);
        if (control("不使用卷筒纸").checked != c.sheet) click("不使用卷筒纸");
        click("自动拼版和手工试拼");
        const std::vector<std::string> tips = list().itemTooltips;
        ASSERT_EQ(tips.size(), list().items.size());
        ASSERT_FALSE(tips.empty());
        // Backwards, so that each entry is chosen from another one's layout.
        for (int i = static_cast<int>(tips.size()) - 1; i >= 0; --i) {
            window.itemChosen("最终利用率列表框", i);
            EXPECT_EQ(tips[static_cast<size_t>(i)], describedByFields()) << "entry " << i;
        }
        // Choosing an entry keeps the tips of all of them.
        EXPECT_EQ(list().itemTooltips, tips);
    }
}

TEST_F(ResultTips, GoWithTheirEntries) {
    click("自动拼版和手工试拼");
    ASSERT_FALSE(list().itemTooltips.empty());
    // The other strategy empties the list, tips and all.
    click("省纸拼法");
    EXPECT_TRUE(list().items.empty());
    EXPECT_TRUE(list().itemTooltips.empty());

    click("自动拼版和手工试拼");
    ASSERT_FALSE(list().itemTooltips.empty());
    // A box without a size is not searched: no entry, no tip.
    paste("长", "0");
    click("自动拼版和手工试拼");
    EXPECT_TRUE(list().items.empty());
    EXPECT_TRUE(list().itemTooltips.empty());
}

}  // namespace
}  // namespace tessavir::testing
