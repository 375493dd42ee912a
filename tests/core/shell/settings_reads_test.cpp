// A settings file shared with other programs may be large: a layout run must not read it once
// per key or per step.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "../support/main_window_test.h"
#include "core/shell/layout_run.h"

namespace tessavir::testing {
namespace {

struct LargeSettingsFile : MainWindowTest {
    void SetUp() override {
        prepareProgramFiles(window.files, window.settings);
        std::ofstream out(window.files.settingsPath(), std::ios::app | std::ios::binary);
        for (int i = 0; i < 100000; ++i) {
            if (i % 20 == 0) out << "[4F54484552" << i << "]\r\n";
            out << "4B4559" << i % 20 << "=3132333435363738\r\n";
        }
        out.close();
        // Written a while ago: a file changed a moment before is read again to be sure of it.
        const struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, window.files.settingsPath().c_str(), times, 0), 0);
    }
};

TEST_F(LargeSettingsFile, ALayoutRunReadsTheFileAtMostOnce) {
    window.initialise();
    click("手工");
    choose(0);
    for (const bool sheetPaper : {false, true}) {
        if (sheetPaper) click("不使用卷筒纸");
        paste("横拼数", "2");
        paste("竖拼数", "2");
        for (int run = 0; run < 3; ++run) {
            const auto before = window.settings.fileReads();
            layOutCheckedMethod(window);
            EXPECT_LE(window.settings.fileReads() - before, 1u) << sheetPaper << run;
            EXPECT_FALSE(text("纸张利用率").empty());
        }
    }
}

}  // namespace
}  // namespace tessavir::testing
