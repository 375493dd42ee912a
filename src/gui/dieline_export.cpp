/*
 * Turns the current box into a dieline file: the box is drawn, encoded in the format the path's
 * extension names, and written as a whole file. Failures come back as text to show, and an empty
 * string means success. The asking entry point wraps the same export in the shared save dialog
 * flow.
 */
#include "gui/dieline_export.h"

#include "core/export/die_drawing.h"
#include "core/export/exporter.h"
#include "core/shell/main_window.h"
#include "gui/page_painter.h"
#include "gui/pdf_document.h"
#include "gui/qt_text.h"
#include "gui/save_dialog.h"

namespace tessavir::gui {
namespace {

QStringList dielineExtensions() {
    return {"dxf", "cf2", "svg", "pdf", "png"};
}

}  // namespace

// Has one entry for each of dielineExtensions(), in the same order.
QStringList dielineFileFilters() {
    return {"DXF 刀模图 (*.dxf)", "CF2 刀模图 (*.cf2)", "SVG 图形 (*.svg)", "PDF 文档 (*.pdf)",
            "PNG 图片 (*.png)"};
}

QString withFormatExtension(const QString& path, const QString& filter) {
    return gui::withFormatExtension(path, filter, dielineExtensions());
}

QString exportDieline(const QString& path, BoxStyle style, const BoxDimensions& dims) {
    const std::optional<ExportFormat> format = exportFormatFor(fromQt(path));
    // An unknown extension returns here, before anything is drawn or the file is touched.
    if (!format) return "无法识别的文件类型：" + path + "\n请使用 .dxf、.cf2、.svg、.pdf 或 .png。";
    const WriteResult written =
        writeWholeFile(path, dielineFile(*format, dieDrawing(style, dims), QtPagePainting()));
    if (!written) return cannotWriteMessage(path, written);
    return {};
}

QString exportDielineAsked(QWidget* parent, MainWindow& model,
                           const DielinePathChooser& choosePath) {
    // Element 0 is "dxf", so the extension list must keep it first.
    return exportAsked(
        parent, model, ExportKind::Dieline, dielineExtensions()[0], choosePath,
        [&](const QString& path) { return exportDieline(path, model.style, model.dimensions()); });
}

QString askDielinePath(QWidget* parent, const QString& suggested) {
    return askSavePath(parent, "导出刀模图", suggested, dielineFileFilters(), dielineExtensions());
}

}  // namespace tessavir::gui
