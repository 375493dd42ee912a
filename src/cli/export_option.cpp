#include "cli/export_option.h"

#include <optional>
#include <utility>

#include "core/export/canvas_svg.h"
#include "core/export/drawing_export.h"
#include "core/shell/main_window.h"
#include "core/shell/sheet_proof.h"
#include "core/store/file_io.h"
#include "gui/offscreen_painting.h"

namespace tessavir {
namespace {

bool paintedFormat(const std::string& ext) {
    return ext == "pdf" || ext == "png";
}

// The file's contents; nullopt when the view has no such file.
std::optional<std::string> imposedSheetFile(MainWindow& w, const std::string& ext) {
    const Geometry& area = w.form.get("画板1").geometry;
    if (ext == "svg") return canvasSvg(w.areaCanvas, area.width, area.height, w.sheetCanvas);
    if (!paintedFormat(ext)) return std::nullopt;
    const gui::OffscreenPainting painting;
    if (ext == "pdf") return gui::proofPdfBytes(sheetProofOf(w));
    return gui::canvasPngBytes(w.areaCanvas, area.width, area.height, w.sheetCanvas);
}

std::string singleCopyFile(MainWindow& w, const std::string& path) {
    const DieDrawing drawing = dieDrawing(w.style, w.dimensions());
    if (const std::optional<DrawingFormat> format = drawingFormatFor(path))
        return drawingFile(*format, drawing);
    const gui::OffscreenPainting painting;
    return extensionOf(path) == "pdf" ? gui::dielinePdfBytes(drawing)
                                      : gui::dielinePngBytes(drawing);
}

}  // namespace

std::string checkExportName(const std::string& path, bool& usage) {
    usage = false;
    if (drawingFormatFor(path) || paintedFormat(extensionOf(path))) return {};
    usage = true;
    return "--export takes a file name ending in .dxf, .cf2, .svg, .pdf or .png";
}

std::string exportViews(MainWindow& w, const std::vector<std::string>& paths) {
    std::vector<std::string> files;
    for (const std::string& path : paths) {
        std::string contents;
        if (showsImposedSheet(w)) {
            const std::optional<std::string> file = imposedSheetFile(w, extensionOf(path));
            if (!file)
                return "the imposed sheet is exported as .pdf, .png or .svg; .dxf and .cf2 hold "
                       "the single copy's dieline";
            contents = *file;
        } else {
            contents = singleCopyFile(w, path);
        }
        if (contents.empty()) return "cannot paint " + path;
        files.push_back(std::move(contents));
    }
    for (size_t i = 0; i < paths.size(); ++i) {
        const WriteResult written = writeFileAtomically(paths[i], files[i]);
        if (!written) return "cannot write " + paths[i] + ": " + writeFailureReason(written);
    }
    return {};
}

}  // namespace tessavir
