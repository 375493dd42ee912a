// 导出拼版图 and 打印 in the desktop program: offered while the canvas shows an imposed sheet, by
// Ctrl+Shift+E and Ctrl+P and in the drawing's context menu; the PDF is an A4 page with the
// Chinese font, and the printer gets the page laid out for its own paper.

#include "gui/proof_export.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>

#include "core/export/proof_page.h"
#include "core/form/window_model.h"
#include "shown_main_window.h"

namespace tessavir::gui {
namespace {

// Triggers the export and print actions by their shortcuts and reads the resulting PDF back as raw
// bytes, searched for markers instead of being parsed. The fixture replaces the file and printer
// choosers with functions that answer at once, so no dialog waits for a user and the output lands
// in the test's own directory. Both actions need an imposed sheet, so the shortcut tests call
// imposeTwoByTwo first. A file that cannot be opened reads as empty, which makes the check for the
// PDF header fail.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The page's size in points, as the PDF states it.
QSizeF mediaBox(const QByteArray& pdf) {
    // Latin-1 turns each byte into one character, so the binary parts of the file do no harm to
    // the search. Without a match the result is an invalid size of -1 by -1, which no paper check
    // accepts.
    const QRegularExpression box(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])");
    const auto m = box.match(QString::fromLatin1(pdf));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

struct ProofExportView : ShownMainWindow {
    QString suggested;

    void SetUp() override {
        // The base fixture goes first, since the choosers below are set on its window.
        ShownMainWindow::SetUp();
        window->setProofPathChooser([this](QWidget*, const QString& name) {
            suggested = name;
            return dir.filePath("proof.pdf");
        });
        window->setPrinterChooser([this](QWidget*, QPrinter& printer) {
            // The print job is turned into a PDF file so that the test can read it. The paper size
            // is left as the printer has it, and true stands for a confirmed dialog.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(dir.filePath("printed.pdf"));
            return true;
        });
    }
    void imposeTwoByTwo() {
        // The steps run on the model inside the view's forward, and the window's actions are up to
        // date when it returns. Manual mode and the style come before the counts, and the imposing
        // button last, when all its input is in place.
        window->view()->forward([this] {
            clickControl(*model, "手工");
            model->itemChosen("卷帘式菜单1", 0);
            clickControl(*model, "不使用卷筒纸");
            for (const char* count : {"横拼数", "竖拼数"}) {
                model->setText(count, "2");
                // Setting the text does not count as typing; the key release tells the model that
                // the field was edited.
                model->keyReleased(count);
            }
            clickControl(*model, "自动拼版和手工试拼");
        });
    }
};

TEST_F(ProofExportView, OfferedOnlyWhileTheCanvasShowsAnImposedSheet) {
    EXPECT_EQ(window->exportProofAction()->text(), "导出拼版图…");
    EXPECT_EQ(window->exportProofAction()->shortcut(), QKeySequence("Ctrl+Shift+E"));
    EXPECT_EQ(window->printProofAction()->text(), "打印…");
    EXPECT_EQ(window->printProofAction()->shortcut(), QKeySequence::Print);
    EXPECT_FALSE(window->exportProofAction()->isEnabled());
    EXPECT_FALSE(window->printProofAction()->isEnabled());
    imposeTwoByTwo();
    EXPECT_TRUE(window->exportProofAction()->isEnabled());
    EXPECT_TRUE(window->printProofAction()->isEnabled());
    // Another style takes the imposed sheet off the canvas, so the export must be withdrawn again
    // and not just stay enabled after its first use.
    window->view()->forward([this] { model->itemChosen("卷帘式菜单1", 6); });
    EXPECT_FALSE(window->exportProofAction()->isEnabled());
}

TEST_F(ProofExportView, CtrlShiftEWritesTheProofAsAnA4Pdf) {
    imposeTwoByTwo();
    QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    // The suggested name is built from the style, the box measurements and a fixed ending.
    EXPECT_EQ(QFileInfo(suggested).fileName(), "上下盖_150x120x120_拼版图.pdf");
    EXPECT_EQ(window->menuBar()->status(), "已导出 " + dir.filePath("proof.pdf"));
    const QByteArray pdf = bytesOf(dir.filePath("proof.pdf"));
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    // A4 in points: 210 / 25.4 × 72 = 595.28 and 297 / 25.4 × 72 = 841.89. The tolerance of one
    // point admits sizes rounded to whole points.
    EXPECT_NEAR(mediaBox(pdf).width(), 210 / 25.4 * 72, 1);
    EXPECT_NEAR(mediaBox(pdf).height(), 297 / 25.4 * 72, 1);
    EXPECT_TRUE(pdf.contains("/FontFile"));  // the Chinese font goes with the file
}

TEST_F(ProofExportView, CtrlPPrintsTheProofOnThePrintersPaper) {
    imposeTwoByTwo();
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    const QByteArray printed = bytesOf(dir.filePath("printed.pdf"));
    ASSERT_TRUE(printed.startsWith("%PDF"));
    EXPECT_NEAR(mediaBox(printed).width(), 210 / 25.4 * 72, 1);
    EXPECT_TRUE(printed.contains("/FontFile"));
}

TEST_F(ProofExportView, FileThatCannotBeWrittenIsSaidInChinese) {
    // The folders do not exist in the fresh directory and the export does not create them; the
    // failure comes back as the returned message.
    EXPECT_TRUE(
        exportProof(dir.filePath("no/such/proof.pdf"), SheetProof{}).startsWith("无法写入文件"));
    EXPECT_FALSE(QFile::exists(dir.filePath("no/such/proof.pdf")));
}

}  // namespace
}  // namespace tessavir::gui
