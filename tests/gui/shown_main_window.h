#pragma once
// The main window on screen over a fresh program directory with the shipped files, active so
// that its fields can take the focus.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/shell/main_window.h"
#include "core/shell/program_files.h"
#include "gui/main_window_view.h"
#include "gui/qt_platform.h"

namespace tessavir::gui {

struct ShownMainWindow : ::testing::Test {
    QTemporaryDir dir;
    QtPlatform platform;
    std::unique_ptr<MainWindow> model;
    std::unique_ptr<MainWindowView> window;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const ProgramFiles files{dir.path().toStdString() + "/"};
        prepareProgramFiles(files);
        model = std::make_unique<MainWindow>(platform, files);
        model->initialise();
        window = std::make_unique<MainWindowView>(*model, platform.views());
        window->placeOnScreen();
        window->show();
        window->activateWindow();  // focus needs an active window, with or without a desktop
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override { window.reset(); }
};

}  // namespace tessavir::gui
