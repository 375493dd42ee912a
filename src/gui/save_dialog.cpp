/*
 * Runs an export from the suggested path to the remembered folder. exportAsked joins the steps:
 * suggestedExportPath proposes a place, the caller's chooser returns a path, the caller's writer
 * fills the file, and exportWritten records its folder. The chooser and writer are passed in, so
 * this flow knows nothing of file formats or dialogs.
 */
#include "gui/save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include "core/export/drawing_export.h"
#include "core/shell/main_window.h"
#include "gui/qt_text.h"

namespace tessavir::gui {

QString withFormatExtension(const QString& path, const QString& filter, const QStringList& known) {
    if (known.contains(toQt(extensionOf(fromQt(path))))) return path;
    // Takes the text from the dot up to the closing bracket: "PDF 文档 (*.pdf)" gives ".pdf". The
    // filter must therefore hold a single pattern; one without "*." leaves the path as it is.
    const qsizetype star = filter.indexOf("*.");
    if (star < 0) return path;
    return path + filter.mid(star + 1, filter.indexOf(')', star) - star - 1);
}

QString askSavePath(QWidget* parent, const QString& title, const QString& suggested,
                    const QStringList& filters, const QStringList& known) {
    QFileDialog dialog(parent, title, suggested);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    // The labels and the name rewriting below work on Qt's own dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLabelText(QFileDialog::LookIn, "位置：");
    dialog.setLabelText(QFileDialog::FileName, "文件名：");
    dialog.setLabelText(QFileDialog::FileType, "格式：");
    dialog.setLabelText(QFileDialog::Accept, "导出");
    dialog.setLabelText(QFileDialog::Reject, "取消");
    // The chosen type replaces the extension the name shows.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &known](const QString& f) {
                         const QStringList selected = dialog.selectedFiles();
                         if (selected.isEmpty()) return;
                         // Drops the folder and the last suffix only, so "a.b.pdf" becomes "a.b"
                         // before the new extension is added.
                         QString name = QFileInfo(selected.first()).completeBaseName();
                         dialog.selectFile(withFormatExtension(name, f, known));
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return withFormatExtension(dialog.selectedFiles().first(), dialog.selectedNameFilter(), known);
}

QString suggestedExportPath(MainWindow& model, ExportKind kind, const QString& extension) {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt may report no documents folder, or one that does not exist on disk.
    if (documents.isEmpty() || !QDir(documents).exists()) documents = QDir::homePath();
    const QString folder = toQt(exportFolder(model.settings, fromQt(documents)));
    return QDir(folder).filePath(toQt(suggestedExportName(model, kind, fromQt(extension))));
}

void exportWritten(MainWindow& model, const QString& path) {
    rememberExportFolder(model.settings, fromQt(QFileInfo(path).absoluteFilePath()));
}

QString exportAsked(QWidget* parent, MainWindow& model, ExportKind kind, const QString& extension,
                    const PathChooser& choosePath,
                    const std::function<QString(const QString& path)>& write) {
    const QString path = choosePath(parent, suggestedExportPath(model, kind, extension));
    if (path.isEmpty()) return {};
    // The folder is remembered only after a successful write. Cancelling and failing both return
    // an empty path, but only a failure shows a message.
    const QString error = write(path);
    if (!error.isEmpty()) {
        model.platform().showMessage("错误", fromQt(error), MessageIcon::Error);
        return {};
    }
    exportWritten(model, path);
    return path;
}

}  // namespace tessavir::gui
