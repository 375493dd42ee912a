#include "gui/offscreen_painting.h"

#include <QByteArray>
#include <QGuiApplication>

#include "gui/canvas_picture.h"
#include "gui/dieline_pdf.h"
#include "gui/proof_painter.h"

namespace tessavir::gui {
namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

std::string bytesOf(const QByteArray& bytes) {
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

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
    if (!QCoreApplication::instance())
        app_->app = std::make_unique<QGuiApplication>(app_->argc, app_->argv);
}

OffscreenPainting::~OffscreenPainting() {
    app_->app.reset();
    qInstallMessageHandler(app_->previous);
}

std::string proofPdfBytes(const SheetProof& proof) {
    return bytesOf(proofPdf(proof));
}

std::string dielinePdfBytes(const DieDrawing& drawing) {
    return bytesOf(dielinePdf(drawing));
}

std::string dielinePngBytes(const DieDrawing& drawing) {
    return bytesOf(pngOf(dielinePicture(drawing)));
}

std::string canvasPngBytes(const Canvas& area, int width, int height, const Canvas& inner) {
    return bytesOf(pngOf(canvasPicture(area, QSize(width, height), inner)));
}

}  // namespace tessavir::gui
