// The Qt tests need a QApplication, created only after Google Test has parsed its flags: test
// discovery lists the tests without a display.

#include <gtest/gtest.h>

#include <QApplication>

#include "gui/app_look.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tessavir::gui::applyLook(app);
    return RUN_ALL_TESTS();
}
