/*
 * Builds a one-page PDF in memory, writes finished bytes to a file and words the message when
 * writing fails. The steps fit together through empty bytes: a failed painting returns them, and
 * the file writer refuses them before it touches the path. An existing file is therefore not
 * replaced by an empty one.
 */
#include "gui/pdf_document.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cerrno>
#include <string_view>

#include "core/store/file_io.h"
#include "gui/qt_text.h"

namespace tessavir::gui {
namespace {

// The PDF's own resolution: fine enough that every coordinate keeps its thousandth of a millimetre.
constexpr int kPdfDpi = 1200;

}  // namespace

QByteArray onePagePdf(double widthMm, double heightMm, const QString& title,
                      const std::function<void(QPainter&, double unitsPerMm)>& paint) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfDpi);
        // ExactMatch keeps Qt from swapping the size for a nearby standard one, and zero margins
        // put the painter's origin at the corner of the paper.
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter,
                                                   QString(), QPageSize::ExactMatch),
                                         QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                         QPageLayout::Millimeter));
        writer.setTitle(title);
        writer.setCreator("Tessavir");
        QPainter painter;
        if (!painter.begin(&writer)) return {};
        // At 1200 dots per inch this is about 47.2 units per millimetre.
        paint(painter, writer.resolution() / 25.4);
        // Ending the painter completes the document, so the buffer is read only after this has
        // succeeded.
        if (!painter.end()) return {};
    }
    return buffer.data();
}

WriteResult writeWholeFile(const QString& path, std::string_view bytes) {
    if (bytes.empty()) return writeFailed(EINVAL);
    return writeFileAtomically(fromQt(path), bytes);
}

QString cannotWriteMessage(const QString& path, const WriteResult& result) {
    const QString reason =
        result.refusedLink
            ? QString("这是其他用户放在共享文件夹中的链接，为免覆盖别人的文件，程序不沿链接写入。")
            : toQt(systemErrorText(result.error));
    return "无法写入文件：" + path + "\n" + reason;
}

}  // namespace tessavir::gui
