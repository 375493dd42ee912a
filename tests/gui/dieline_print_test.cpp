// 打印刀模图: the dieline on office paper, at true size over as many sheets as the core's tiling
// gives, or on one sheet; a drawing too large for tiling is refused with the reason, and the
// context menu's action asks the way before the printer.

#include "gui/dieline_print.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>

#include "core/export/drawing_page.h"
#include "core/export/paper_tiles.h"
#include "shown_main_window.h"

namespace tessavir::gui {
namespace {

int pagesOf(const QByteArray& pdf) {
    return static_cast<int>(
        QString::fromLatin1(pdf).count(QRegularExpression(R"(/Type\s*/Page(?!s))")));
}

BoxDimensions boxOf(double length, double width, double height) {
    BoxDimensions d;
    d.length = length;
    d.width = width;
    d.height = height;
    d.tuck = d.glue = 15;
    d.inner = 20;
    d.bottom = 40;
    return d;
}

BoxDimensions typedFlat(double length, double width) {
    BoxDimensions d;
    d.unfoldedLength = length;
    d.unfoldedWidth = width;
    return d;
}

// The sheets the core lays the drawing out on, on A4 less 10 mm all round.
int tilesOnA4(const DieDrawing& d) {
    const DrawingPage page = trueSizePage(d, 190);
    return static_cast<int>(tileDrawing(page.width, page.height, 190, 277).tiles.size());
}

TEST(PaperPages, PdfHasASheetPerTileOrOneSheet) {
    const DieDrawing carton = dieDrawing(BoxStyle::Carton, boxOf(400, 300, 300));
    const DieDrawing small = dieDrawing(BoxStyle::CardSingle, typedFlat(40, 30));
    ASSERT_GT(tilesOnA4(carton), 1);
    ASSERT_EQ(tilesOnA4(small), 1);
    const struct {
        const DieDrawing& drawing;
        PaperWay way;
        int pages;
    } cases[] = {
        {carton, PaperWay::TrueSizeTiled, tilesOnA4(carton)},
        {carton, PaperWay::OnePage, 1},
        {small, PaperWay::TrueSizeTiled, 1},
    };
    for (const auto& c : cases) {
        const QByteArray pdf = dielinePagesPdf(c.drawing, c.way);
        ASSERT_TRUE(pdf.startsWith("%PDF"));
        EXPECT_EQ(pagesOf(pdf), c.pages);
        EXPECT_TRUE(pdf.contains("/FontFile"));  // the Chinese labels' font goes with the file
    }
}

TEST(PaperPages, TooLargeForTilingIsRefusedWithTheReasonButFitsOnePage) {
    const DieDrawing huge = dieDrawing(BoxStyle::FlatBySize, typedFlat(20000, 1000));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    const QString message = paintDielinePages(writer, huge, PaperWay::TrueSizeTiled);
    EXPECT_TRUE(message.contains("超过 100 页")) << message.toStdString();
    EXPECT_TRUE(dielinePagesPdf(huge, PaperWay::TrueSizeTiled).isEmpty());
    EXPECT_EQ(pagesOf(dielinePagesPdf(huge, PaperWay::OnePage)), 1);
}

struct DielinePrintView : ShownMainWindow {
    QAction* action() { return dielinePrintAction(window.get(), *model); }
};

TEST_F(DielinePrintView, TheWayIsAskedBeforeThePrinterAndTheSheetsArePrinted) {
    EXPECT_EQ(action()->text(), "打印刀模图…");
    EXPECT_EQ(action(), action());  // one action, however often the menu opens

    int offered = -1, printersAsked = 0;
    std::optional<PaperWay> answer;
    const PaperWayChooser chooseWay = [&](QWidget*, int tiledPages) {
        offered = tiledPages;
        return answer;
    };
    const QString printed = dir.filePath("printed.pdf");
    const PrinterChooser choosePrinter = [&](QWidget*, QPrinter& printer) {
        ++printersAsked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    };
    // Cancelled at the choice: no printer is asked for.
    printDielineAsked(window.get(), *model, chooseWay, choosePrinter);
    EXPECT_EQ(printersAsked, 0);
    EXPECT_EQ(offered, tilesOnA4(dieDrawing(model->style, model->dimensions())));

    answer = PaperWay::TrueSizeTiled;
    printDielineAsked(window.get(), *model, chooseWay, choosePrinter);
    EXPECT_EQ(printersAsked, 1);
    QFile file(printed);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(pagesOf(file.readAll()), offered);
}

}  // namespace
}  // namespace tessavir::gui
