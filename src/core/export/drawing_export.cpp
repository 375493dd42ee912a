#include "core/export/drawing_export.h"

#include "core/export/cf2_writer.h"
#include "core/export/dxf_writer.h"
#include "core/export/svg_writer.h"
#include "core/store/file_io.h"

namespace tessavir {

std::string extensionOf(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return {};
    std::string ext(path.substr(dot + 1));
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext;
}

std::optional<DrawingFormat> drawingFormatFor(std::string_view path) {
    const std::string ext = extensionOf(path);
    if (ext == "dxf") return DrawingFormat::Dxf;
    if (ext == "cf2") return DrawingFormat::Cf2;
    if (ext == "svg") return DrawingFormat::Svg;
    return std::nullopt;
}

std::string drawingFile(DrawingFormat format, const DieDrawing& drawing) {
    switch (format) {
        case DrawingFormat::Dxf:
            return dxfOf(drawing);
        case DrawingFormat::Cf2:
            return cf2Of(drawing);
        case DrawingFormat::Svg:
            break;
    }
    return svgOf(drawing);
}

WriteResult saveDrawingFile(const std::string& path, DrawingFormat format,
                            const DieDrawing& drawing) {
    return writeFileAtomically(path, drawingFile(format, drawing));
}

}  // namespace tessavir
