#include "core/shell/placeholder_window.h"

#include <utility>

namespace tessavir {

PlaceholderWindow::PlaceholderWindow(Platform& platform, std::string typeName, std::string title)
    : WindowModel(platform) {
    form.name = std::move(typeName);
    form.title = std::move(title);
    form.width = 380;
    form.height = 240;
}

void runPlaceholderWindow(Platform& platform, const std::string& typeName, const std::string& title,
                          int left, int top) {
    PlaceholderWindow window(platform, typeName, title);
    window.form.left = left;
    window.form.top = top;
    platform.runModal(window);
}

}  // namespace tessavir
