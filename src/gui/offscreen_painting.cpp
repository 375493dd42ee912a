/*
 * Installs a silent Qt message handler and, when the program has no application yet, starts an
 * offscreen QGuiApplication; the destructor undoes both.
 */
#include "gui/offscreen_painting.h"

#include <QGuiApplication>

namespace tessavir::gui {
namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

struct OffscreenPainting::Application {
    // Qt keeps references to the arguments for the application's lifetime.
    int argc = 3;
    char program[12] = "tessavir";
    char option[12] = "-platform";
    char platform[12] = "offscreen";
    char* argv[4] = {program, option, platform, nullptr};
    QtMessageHandler previous = nullptr;
    std::unique_ptr<QGuiApplication> app;
};

OffscreenPainting::OffscreenPainting() : app_(std::make_unique<Application>()) {
    app_->previous = qInstallMessageHandler(quiet);
    // An application that already exists is used as it is, and app then stays null.
    if (!QCoreApplication::instance())
        app_->app = std::make_unique<QGuiApplication>(app_->argc, app_->argv);
}

OffscreenPainting::~OffscreenPainting() {
    // The application ends while the silent handler is still installed, so notices from its
    // teardown stay quiet too.
    app_->app.reset();
    qInstallMessageHandler(app_->previous);
}

}  // namespace tessavir::gui
