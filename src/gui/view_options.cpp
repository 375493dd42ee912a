#include "gui/view_options.h"

#include "core/shell/about_controls.h"
#include "core/shell/main_window_control_names.h"
#include "gui/about_picture.h"

namespace tessavir::gui {

FormViewOptions viewOptionsFor(const WindowModel& window) {
    FormViewOptions options;
    const std::string& name = window.form.name;
    if (name == "MainWindow") {
        // The open style menu covers the groups below it; its button lies on top of it.
        options.raised = {main_ctl::卷帘式菜单1, main_ctl::盒型按钮1};
        // The busy panel shows over the drawing while a search runs.
        options.framedPanels = {main_ctl::拼版中画板};
    } else if (name == "AboutWindow") {
        options.pictures[about_ctl::图片] = &aboutPicture();
    }
    return options;
}

}  // namespace tessavir::gui
