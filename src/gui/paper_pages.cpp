/*
 * Paints a dieline on any paged Qt device, either reduced to one page or at true size across
 * several. For true size the whole drawing is laid out once as one large page, and each sheet then
 * shows a different window of it through a clip and a shift. Failures come back as message text,
 * and an empty string means success. The PDF function runs the same painting on an in-memory
 * writer.
 */
#include "gui/paper_pages.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "core/common/numbers.h"
#include "core/export/drawing_page.h"
#include "core/export/paper_tiles.h"
#include "gui/page_painter.h"
#include "gui/qt_text.h"

namespace tessavir::gui {
namespace {

// In millimetres on each side, which leaves 190 by 277 mm of an A4 sheet for painting.
constexpr double kPdfMargin = 10;
constexpr int kPdfResolution = 600;

QString tilingMessage(const TiledPrint& t) {
    if (t.result == TilingResult::PaperTooSmall) return "纸张太小，无法按 1:1 分页打印。";
    return toQt("刀模图太大：按 1:1 需要 " + formatNumber(t.pagesNeeded) + " 页，超过 " +
                std::to_string(kMostTiles) + " 页。请选择“缩放到一页”。");
}

}  // namespace

QString paintDielinePages(QPagedPaintDevice& device, const DieDrawing& d, PaperWay way) {
    const QRectF area = device.pageLayout().paintRect(QPageLayout::Millimeter);
    // Device units per millimetre: 600 dots per inch give about 23.6.
    const double k = device.logicalDpiX() / 25.4;
    if (way == PaperWay::OnePage) {
        QPainter painter;
        if (!painter.begin(&device)) return "无法打印：打印机不可用。";
        paintPage(painter, dielineOnOnePage(d, area.width(), area.height()), k);
        return painter.end() ? QString() : "无法打印：打印机不可用。";
    }
    const PagePicture whole = drawingPagePicture(d, trueSizePage(d, area.width()));
    const TiledPrint tiles = tileDrawing(whole.width, whole.height, area.width(), area.height());
    // The tiling is checked before painting begins, so a refused drawing starts no print job.
    if (tiles.result != TilingResult::Ok) return tilingMessage(tiles);
    QPainter painter;
    if (!painter.begin(&device)) return "无法打印：打印机不可用。";
    for (const PrintTile& tile : tiles.tiles) {
        // Beginning the painter already opens the first page; a new page for tile 1 would leave a
        // blank sheet in front.
        if (tile.number > 1 && !device.newPage()) return "无法打印：打印机不可用。";
        painter.save();
        // The clip is set before the shift, so the window is measured on the paper and not in the
        // drawing.
        painter.setClipRect(QRectF(tile.window.topLeft.x * k, tile.window.topLeft.y * k,
                                   (tile.window.bottomRight.x - tile.window.topLeft.x) * k,
                                   (tile.window.bottomRight.y - tile.window.topLeft.y) * k));
        // With a shift of 180 mm, a point at 200 mm in the drawing lands at 20 mm on this sheet.
        painter.translate(-tile.shift.x * k, -tile.shift.y * k);
        paintPage(painter, whole, k);
        // This drops both the clip and the shift, so the marks are placed in paper coordinates and
        // may lie outside the window.
        painter.restore();
        paintPageItems(painter, tile.marks, k);
    }
    return painter.end() ? QString() : "无法打印：打印机不可用。";
}

QByteArray dielinePagesPdf(const DieDrawing& d, PaperWay way) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(kPdfMargin, kPdfMargin, kPdfMargin, kPdfMargin),
                                         QPageLayout::Millimeter));
        writer.setTitle(toQt("刀模图  " + styleMenuText(d.style)));
        // Whatever was written before a failure is discarded, so a partial PDF is never returned.
        if (!paintDielinePages(writer, d, way).isEmpty()) return {};
    }
    return bytes;
}

}  // namespace tessavir::gui
