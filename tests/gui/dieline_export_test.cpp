// 导出刀模图 in the desktop program: Ctrl+E and the drawing's context menu reach the export, the
// PDF is a page at true size, and a file that cannot be written is said so in Chinese.

#include "gui/dieline_export.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <memory>
#include <utility>

#include "../core/support/form_dimensions.h"
#include "core/export/die_drawing.h"
#include "core/export/drawing_page.h"
#include "core/shell/main_window.h"
#include "core/shell/program_files.h"
#include "core/store/write_result.h"
#include "gui/main_window_view.h"
#include "gui/qt_platform.h"
#include "gui/qt_text.h"

namespace tessavir::gui {
namespace {

// The form's dimensions at start-up.
BoxDimensions carton() {
    return testing::formDimensions();
}

// A file that cannot be opened gives the same empty array as an empty file, so the callers'
// content checks fail in both cases.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(DielineExport, PdfIsOnePageOfTheDrawingsSizeInMillimetres) {
    QTemporaryDir dir;
    const QString path = dir.filePath("纸箱.pdf");
    // An empty string from exportDieline() means success; otherwise it returns the message for the
    // user.
    ASSERT_EQ(exportDieline(path, BoxStyle::Carton, carton()), "");
    const QByteArray pdf = bytesOf(path);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    const DrawingPage page = drawingPage(dieDrawing(BoxStyle::Carton, carton()));
    // MediaBox is in points, 72 to the inch of 25.4 mm, so a page 254 mm wide would read 720. The
    // tolerance of one point is about 0.35 mm. fromLatin1() maps each byte to one character, which
    // lets the search run over the binary parts of the file.
    const QRegularExpression box(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])");
    const auto m = box.match(QString::fromLatin1(pdf));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_NEAR(m.captured(1).toDouble(), page.width / 25.4 * 72, 1);
    EXPECT_NEAR(m.captured(2).toDouble(), page.height / 25.4 * 72, 1);
    EXPECT_TRUE(pdf.contains("/FontFile"));  // the Chinese font goes with the file
}

TEST(DielineExport, EveryFormatByItsExtensionAndRefusalsInChinese) {
    QTemporaryDir dir;
    // The upper-case CF2 shows that the extension is matched without regard to case.
    for (const char* name : {"a.dxf", "a.CF2", "a.svg"}) {
        EXPECT_EQ(exportDieline(dir.filePath(name), BoxStyle::Carton, carton()), "") << name;
        EXPECT_FALSE(bytesOf(dir.filePath(name)).isEmpty()) << name;
    }
    // The missing directory is tried with both DXF and PDF, and is not created on the way. An
    // unknown extension gets a different message from a failed write.
    EXPECT_TRUE(exportDieline(dir.filePath("no/such/a.dxf"), BoxStyle::Carton, carton())
                    .startsWith("无法写入文件"));
    EXPECT_TRUE(exportDieline(dir.filePath("no/such/a.pdf"), BoxStyle::Carton, carton())
                    .startsWith("无法写入文件"));
    EXPECT_TRUE(exportDieline(dir.filePath("a.txt"), BoxStyle::Carton, carton())
                    .startsWith("无法识别的文件类型"));
}

// A file that cannot be written is said with the system's own reason, not a guess at it; a name
// as long as the system allows is written.
TEST(DielineExport, AFailedWriteSaysTheSystemsReason) {
    QTemporaryDir dir;
    // With its extension the second name has 252 + 4 = 256 bytes, one more than the 255 that
    // common file systems allow.
    const std::pair<QString, int> cases[] = {
        {dir.filePath("no/such/a.dxf"), ENOENT},
        {dir.filePath(QString(252, 'a') + ".pdf"), ENAMETOOLONG},
    };
    for (const auto& [path, error] : cases) {
        const QString message = exportDieline(path, BoxStyle::Carton, carton());
        EXPECT_EQ(message, "无法写入文件：" + path + "\n" + toQt(systemErrorText(error)))
            << message.toStdString();
    }
    // The character takes three bytes in UTF-8, so the name has 82 × 3 + 4 = 250 bytes. With a
    // limit of 255, writing first to a temporary name more than five bytes longer would fail here.
    const QString longName = dir.filePath(QString(82, QChar(0x62A5)) + ".pdf");  // 250 bytes
    EXPECT_EQ(exportDieline(longName, BoxStyle::Carton, carton()), "");
    EXPECT_TRUE(bytesOf(longName).startsWith("%PDF"));
}

TEST(DielineExport, ChosenFileTypeSuppliesAMissingExtension) {
    // The indices depend on the order of the filter list: entry 1 must be CF2 and entry 3 PDF.
    const QStringList f = dielineFileFilters();
    EXPECT_EQ(withFormatExtension("/tmp/盒", f[3]), "/tmp/盒.pdf");
    // ".v2" is no known format, so it counts as part of the name and the extension is appended. In
    // the next case a known extension is kept as typed, whatever filter is chosen.
    EXPECT_EQ(withFormatExtension("/tmp/盒.v2", f[1]), "/tmp/盒.v2.cf2");
    EXPECT_EQ(withFormatExtension("/tmp/盒.SVG", f[0]), "/tmp/盒.SVG");
}

// Runs the real window on a real model, with the file dialog replaced by a callback. The callback
// stores the proposed path in suggested and returns chosen as it stands at that moment, so a test
// can change chosen between exports; an empty value acts as a cancelled dialog.
struct DielineExportView : ::testing::Test {
    QTemporaryDir dir;
    QtPlatform platform;
    std::unique_ptr<MainWindow> model;
    std::unique_ptr<MainWindowView> window;
    QString suggested;
    QString chosen;

    void SetUp() override {
        const ProgramFiles files{dir.path().toStdString() + "/"};
        // The order matters: the program files are prepared before the model that uses them, and
        // the model is initialised before the view is built on it.
        prepareProgramFiles(files);
        model = std::make_unique<MainWindow>(platform, files);
        model->initialise();
        window = std::make_unique<MainWindowView>(*model, platform.views());
        chosen = dir.filePath("out.dxf");
        window->setDielinePathChooser([this](QWidget*, const QString& name) {
            suggested = name;
            return chosen;
        });
        window->show();
        window->activateWindow();
        // Qt triggers window shortcuts only in the active window. A fatal failure here makes
        // Google Test skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // The view is built on *model, so it goes while the model and the platform still exist.
    void TearDown() override { window.reset(); }
};

TEST_F(DielineExportView, CtrlEExportsTheBoxOnScreen) {
    QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(QFileInfo(suggested).fileName(), "上盖扣底_150x120x120.dxf");
    EXPECT_TRUE(bytesOf(dir.filePath("out.dxf")).contains("AC1009"));
}

// A widget that claims every shortcut for itself, as an edit box does with Ctrl+E (to the end
// of the line) where the desktop's key bindings say so.
struct ClaimsShortcuts : QObject {
    // Accepting ShortcutOverride tells Qt to deliver the key to the widget as an ordinary key
    // press instead of triggering the shortcut. Returning false lets the event travel on to the
    // widget.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) event->accept();
        return false;
    }
};

TEST_F(DielineExportView, ShortcutsWorkWhileAFieldHasTheFocus) {
    QWidget* field = window->view()->widgetOf("长");
    ASSERT_NE(field, nullptr);
    ClaimsShortcuts claim;
    // Qt runs the most recently installed filter first, so the claim is made before filters
    // already on the field see the event. The export must start all the same.
    field->installEventFilter(&claim);
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(QFileInfo(suggested).fileName(), "上盖扣底_150x120x120.dxf");
}

TEST_F(DielineExportView, ConfirmsTheFileAndOpensNextTimeWhereItWent) {
    // The directory has to exist beforehand, since an export into a missing one fails.
    ASSERT_TRUE(QDir(dir.path()).mkdir("jobs"));
    chosen = dir.filePath("jobs/box.svg");
    window->exportDielineAction()->trigger();
    EXPECT_EQ(window->menuBar()->status(), "已导出 " + chosen);
    window->exportDielineAction()->trigger();
    // Only the folder is compared: the second proposal must point to jobs, where the first export
    // went, not back to the starting folder.
    EXPECT_EQ(QFileInfo(suggested).absolutePath(), dir.filePath("jobs"));
    // A cancelled dialog writes nothing and keeps the last confirmation.
    chosen.clear();
    window->exportDielineAction()->trigger();
    EXPECT_EQ(window->menuBar()->status(), "已导出 " + dir.filePath("jobs/box.svg"));
}

TEST_F(DielineExportView, DrawingOffersTheExportOnRightClick) {
    for (const char* name : {"画板", "画板1"}) {
        // This policy makes Qt emit customContextMenuRequested on a right click. No menu is opened
        // here; the action is checked directly below.
        QWidget* canvas = window->view()->widgetOf(name);
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->contextMenuPolicy(), Qt::CustomContextMenu) << name;
    }
    EXPECT_EQ(window->exportDielineAction()->text(), "导出刀模图…");
    EXPECT_EQ(window->exportDielineAction()->shortcut(), QKeySequence("Ctrl+E"));
}

}  // namespace
}  // namespace tessavir::gui
