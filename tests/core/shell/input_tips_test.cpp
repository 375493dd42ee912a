// Every field a clerk types into says what it is when the pointer rests on it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/main_window_test.h"
#include "../support/window_user.h"
#include "core/refdata/custom_paper_window.h"
#include "core/refdata/paper_size_window.h"
#include "core/refdata/press_range_window.h"
#include "core/refdata/roll_width_window.h"
#include "core/tools/tools_window.h"

namespace tessavir::testing {
namespace {

// The edit boxes a user can type into that have no tooltip.
std::vector<std::string> untippedInputs(const Form& form) {
    std::vector<std::string> out;
    for (const Control& c : form.controls()) {
        if (c.kind != ControlKind::Edit || c.readOnly || c.tooltip.size() > 0) continue;
        // The working fields lie out of view for the whole run.
        if (c.parent == "分组框1") continue;
        out.push_back(c.name);
    }
    return out;
}

TEST_F(MainWindowTest, EveryInputFieldHasATooltip) {
    window.initialise();
    EXPECT_EQ(untippedInputs(window.form), std::vector<std::string>{});
}

TEST_F(ShippedProgramDir, EveryInputFieldOfTheSmallWindowsHasATooltip) {
    ToolsWindow tools(platform, settings);
    EXPECT_EQ(untippedInputs(tools.form), std::vector<std::string>{}) << "tools";
    RollWidthWindow rolls(platform, settings);
    EXPECT_EQ(untippedInputs(rolls.form), std::vector<std::string>{}) << "rolls";
    CustomPaperWindow custom(platform, settings);
    EXPECT_EQ(untippedInputs(custom.form), std::vector<std::string>{}) << "custom paper";
    PressRangeWindow presses(platform, settings, files.pressListPath());
    EXPECT_EQ(untippedInputs(presses.form), std::vector<std::string>{}) << "presses";
    PaperSizeWindow sizes(platform, settings);
    EXPECT_EQ(untippedInputs(sizes.form), std::vector<std::string>{}) << "paper sizes";
}

}  // namespace
}  // namespace tessavir::testing
