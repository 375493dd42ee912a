// The desktop program: prepares the program directory, opens the main window and runs until
// it closes.
//
// Two options exist for measuring and inspecting the program without a user:
//   --measure-startup   prints the time from process start to the first painted main window
//                       and quits;
//   --screenshot DIR    saves PNG grabs of the main window (every style) and the about window
//                       into DIR and quits.

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <cstdio>

#include "core/shell/main_window.h"
#include "core/shell/program_files.h"
#include "gui/app_look.h"
#include "gui/desktop_program.h"
#include "gui/main_window_view.h"
#include "gui/qt_platform.h"
#include "gui/screenshots.h"
#include "gui/startup_clock.h"

int main(int argc, char** argv) {
    using namespace tessavir;
    const auto mainEntered = std::chrono::steady_clock::now();
    // Under a file-size limit a write past it must fail like any other (the old file stays,
    // the temporary one is removed) instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    gui::applyLook(app);
    const QStringList args = QApplication::arguments();
    const bool measureStartup = args.contains("--measure-startup");
    const qsizetype shotIndex = args.indexOf("--screenshot");
    const QString screenshotDir =
        shotIndex >= 0 && shotIndex + 1 < args.size() ? args.at(shotIndex + 1) : QString();

    gui::QtPlatform platform;
    gui::DesktopProgram program(platform, ProgramFiles{defaultProgramDir()});
    gui::MainWindowView& window = program.window();
    QObject::connect(&program, &gui::DesktopProgram::ended, &app,
                     [] { QCoreApplication::exit(0); });

    if (measureStartup) {
        QObject::connect(&window, &gui::MainWindowView::firstPainted, &window, [&] {
            const double fromStart = gui::millisecondsSinceProcessStart();
            const std::chrono::duration<double, std::milli> fromMain =
                std::chrono::steady_clock::now() - mainEntered;
            std::printf("startup_ms_from_process_start %.1f\nstartup_ms_from_main %.1f\n",
                        fromStart, fromMain.count());
            std::fflush(stdout);
            QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
        });
    }
    if (!screenshotDir.isEmpty()) {
        QObject::connect(&window, &gui::MainWindowView::firstPainted, &window, [&] {
            QTimer::singleShot(0, &app, [&] {
                const bool ok = gui::saveScreenshots(window, platform.views(), screenshotDir);
                QCoreApplication::exit(ok ? 0 : 1);
            });
        });
    }
    // Shown, then told once why the program directory cannot be used and offered what a killed
    // program left, with the window already in view.
    QTimer::singleShot(0, &program, [&] { program.start(); });
    return QApplication::exec();
}
