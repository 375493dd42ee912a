#include "gui/screenshots.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>

#include "core/box/box_style.h"
#include "core/shell/about_window.h"
#include "gui/main_window_view.h"
#include "gui/modal_dialog.h"
#include "gui/view_options.h"

namespace tessavir::gui {
namespace {

bool grabInto(QWidget& widget, const QString& path) {
    QCoreApplication::processEvents();
    return widget.grab().save(path, "PNG");
}

}  // namespace

bool saveScreenshots(MainWindowView& window, const QString& dir) {
    if (!QDir().mkpath(dir)) return false;
    MainWindow& model = window.model();
    FormView& view = *window.view();
    bool ok = grabInto(window, dir + "/startup.png");

    view.forward([&] { clickControl(model, "盒型按钮1"); });
    ok = grabInto(window, dir + "/menu_open.png") && ok;
    view.forward([&] { clickControl(model, "盒型按钮1"); });

    for (int style = 0; style < kStyleCount; ++style) {
        view.forward([&] { model.itemChosen("卷帘式菜单1", style); });
        ok = grabInto(window, dir + QString("/style_%1.png").arg(style, 2, 10, QChar('0'))) && ok;
    }

    AboutWindow about(model.platform());
    ModalDialog dialog(about, viewOptionsFor(about), &window);
    dialog.show();
    ok = grabInto(dialog, dir + "/about.png") && ok;
    dialog.hide();
    return ok;
}

}  // namespace tessavir::gui
