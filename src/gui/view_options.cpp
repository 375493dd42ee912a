#include "gui/view_options.h"

#include "gui/about_picture.h"

namespace tessavir::gui {

FormViewOptions viewOptionsFor(const WindowModel& window) {
    FormViewOptions options;
    const std::string& name = window.form.name;
    if (name == "MainWindow") {
        // The open style menu covers the groups below it; its button lies on top of it.
        options.raised = {"卷帘式菜单1", "盒型按钮1"};
        // The busy panel shows over the drawing while a search runs.
        options.framedPanels = {"拼版中画板"};
    } else if (name == "AboutWindow") {
        options.pictures["图片"] = &aboutPicture();
    }
    return options;
}

}  // namespace tessavir::gui
