// Painting the display list of an imposed sheet of 1000 copies (cards 40 × 25 copies, and
// small lock-bottom boxes) into a 720 × 720 image, as the canvas widget paints 画板1 and the
// sheet canvas inside it: no antialiasing on shapes.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/shell/main_window.h"
#include "core/shell/program_files.h"
#include "gui/canvas_painter.h"

namespace {

using namespace tessavir;

struct QuietPlatform : Platform {
    void showMessage(const std::string&, const std::string&, MessageIcon) override {}
    void runModal(WindowModel& w) override { w.closed = true; }
    void repaintOnce() override {}
    void pause(int) override {}
    ScreenSize screenSize() override { return {}; }
    ScreenPoint mousePosition() override { return {}; }
    KeyState keyState() override { return {}; }
    bool openDocument(const std::string&) override { return true; }
};

void paste(MainWindow& w, const std::string& name, const std::string& value) {
    w.focusIn(name);
    w.setText(name, value);
    w.keyReleased(name);
    w.focusOut(name);
}

void BM_PaintImposedSheet(benchmark::State& state) {
    char pattern[] = "/tmp/tessavir-bench-XXXXXX";
    const char* made = mkdtemp(pattern);
    const std::string dir = std::string(made ? made : "/tmp") + "/";
    QuietPlatform platform;
    MainWindow w(platform, ProgramFiles{dir});
    prepareProgramFiles(w.files);
    w.initialise();
    clickControl(w, "手工");
    const int style = static_cast<int>(state.range(0));
    w.itemChosen("卷帘式菜单1", style);
    if (style == 10) {
        paste(w, "展开长", "40");
        paste(w, "展开宽", "25");
    } else {
        for (auto [name, value] : {std::pair{"长", "12"},
                                   {"宽", "8"},
                                   {"高", "10"},
                                   {"插舌", "3"},
                                   {"内舌", "4"},
                                   {"粘位", "3"},
                                   {"底高", "8"}})
            paste(w, name, value);
    }
    paste(w, "横拼数", "40");
    paste(w, "竖拼数", "25");
    clickControl(w, "自动拼版和手工试拼");

    QImage image(720, 720, QImage::Format_RGB32);
    const QColor window(0xF0, 0xF0, 0xF0);
    const Canvas& sheet = w.sheetCanvas;
    for (auto _ : state) {
        QPainter painter(&image);
        gui::paintCanvas(painter, w.areaCanvas, QSize(720, 720), window);
        painter.translate(sheet.left, sheet.top);
        painter.setClipRect(QRect(0, 0, sheet.width, sheet.height));
        gui::paintCanvas(painter, sheet, QSize(sheet.width, sheet.height), window);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["sheet ops"] = static_cast<double>(sheet.ops().size());
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_PaintImposedSheet)->Arg(10)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
