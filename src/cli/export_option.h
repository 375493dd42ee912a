#pragma once
// The driver's --export FILE: the main window's view written in the format that the file's
// extension names. The single-copy view gives the dieline at true size (.dxf, .cf2, .svg, .pdf,
// .png); an imposed sheet gives its proof (.pdf) or the drawing area as seen (.png, .svg).

#include <string>

namespace tessavir {

class MainWindow;

// Why the name cannot be exported to, before anything runs; empty when it can. `usage` tells a
// name the driver does not understand from one it understands but cannot write.
std::string checkExportName(const std::string& path, bool& usage);

// Writes the main window's view to the file, whole or not at all; a one-line reason when it
// cannot, else empty.
std::string exportView(MainWindow& w, const std::string& path);

}  // namespace tessavir
