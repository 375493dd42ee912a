#pragma once
// 导出刀模图: the dieline of the current box written at true size in the format the user
// chooses, through the exporter that the driver uses too.

#include <QString>
#include <QStringList>
#include <functional>

#include "core/box/box_style.h"
#include "gui/save_dialog.h"

class QWidget;

namespace tessavir {
class MainWindow;
}

namespace tessavir::gui {

// The file types the dialog offers, DXF first.
QStringList dielineFileFilters();

// The name with the extension of the chosen file type added when it names no format of its own.
QString withFormatExtension(const QString& path, const QString& filter);

// Writes the box's dieline to the file; the message to show when it cannot, else empty.
QString exportDieline(const QString& path, BoxStyle style, const BoxDimensions& dims);

// Asks where to (an empty answer cancels) and exports the main window's box; a failure is shown
// as an error message. `choosePath` gets the suggested path (the name in the folder of the last
// export) and gives the chosen file. Returns the file written, empty when none was.
using DielinePathChooser = PathChooser;
QString exportDielineAsked(QWidget* parent, MainWindow& model,
                           const DielinePathChooser& choosePath);

// The file dialog, in Chinese.
QString askDielinePath(QWidget* parent, const QString& suggested);

}  // namespace tessavir::gui
