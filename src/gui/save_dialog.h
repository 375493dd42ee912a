#pragma once
// The file dialog in which the user names a file to export to, in Chinese.

#include <QString>
#include <QStringList>
#include <functional>

#include "core/shell/export_place.h"

class QWidget;

namespace tessavir {
class MainWindow;
}

namespace tessavir::gui {

// The name with the extension of the chosen file type added when it names none of `known`.
QString withFormatExtension(const QString& path, const QString& filter, const QStringList& known);

// Asks for a file to save under, starting at the suggested path; the extension follows the
// chosen type. Empty when the user cancels.
QString askSavePath(QWidget* parent, const QString& title, const QString& suggested,
                    const QStringList& filters, const QStringList& known);

// Where the dialog starts: the suggested name in the folder the last export went to, or in the
// user's documents (the home folder where there are none) before any export or once that
// folder has gone.
QString suggestedExportPath(MainWindow& model, ExportKind kind, const QString& extension);
// Keeps the folder of an export that has been written, for the next one.
void exportWritten(MainWindow& model, const QString& path);

// An export as the menu runs it: `choosePath` gets the suggested path and gives the chosen file
// (empty cancels); `write` writes it and gives the message of a failure, which is shown as an
// error, or nothing, and the folder is kept for the next export. Returns the file written, empty
// when none was.
using PathChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
QString exportAsked(QWidget* parent, MainWindow& model, ExportKind kind, const QString& extension,
                    const PathChooser& choosePath,
                    const std::function<QString(const QString& path)>& write);

}  // namespace tessavir::gui
