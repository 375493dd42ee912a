#include "gui/pdf_document.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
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
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter,
                                                   QString(), QPageSize::ExactMatch),
                                         QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                         QPageLayout::Millimeter));
        writer.setTitle(title);
        writer.setCreator("Tessavir");
        QPainter painter;
        if (!painter.begin(&writer)) return {};
        paint(painter, writer.resolution() / 25.4);
        if (!painter.end()) return {};
    }
    return buffer.data();
}

bool writeWholeFile(const QString& path, const QByteArray& bytes) {
    return !bytes.isEmpty() &&
           writeFileAtomically(fromQt(path), std::string_view(bytes.constData(),
                                                              static_cast<size_t>(bytes.size())));
}

}  // namespace tessavir::gui
