#pragma once
// The writers of a dieline drawing behind one interface: the file's name chooses the format.

#include <optional>
#include <string>
#include <string_view>

#include "core/export/die_drawing.h"
#include "core/store/write_result.h"

namespace tessavir {

enum class DrawingFormat { Dxf, Cf2, Svg };

// The extension of a file name in lower case, without its dot; empty when there is none.
std::string extensionOf(std::string_view path);

// The format that a file name's extension asks for (dxf, cf2, svg, in any case); none else.
std::optional<DrawingFormat> drawingFormatFor(std::string_view path);

// The file's contents in the format.
std::string drawingFile(DrawingFormat format, const DieDrawing& drawing);

// Writes the file whole or not at all; the result says why it could not be written.
WriteResult saveDrawingFile(const std::string& path, DrawingFormat format,
                            const DieDrawing& drawing);

}  // namespace tessavir
