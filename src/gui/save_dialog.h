#pragma once
// The file dialog in which the user names a file to export to, in Chinese.

#include <QString>
#include <QStringList>

class QWidget;

namespace tessavir::gui {

// The name with the extension of the chosen file type added when it names none of `known`.
QString withFormatExtension(const QString& path, const QString& filter, const QStringList& known);

// Asks for a file to save under, starting in the user's documents with the suggested name; the
// extension follows the chosen type. Empty when the user cancels.
QString askSavePath(QWidget* parent, const QString& title, const QString& suggested,
                    const QStringList& filters, const QStringList& known);

}  // namespace tessavir::gui
