#pragma once
// Grabs of the main window in its start-up state, with the style menu open, for every style,
// of the about window, the reference-data windows and the price tools: for looking at the
// program without a screen.

#include <QString>

namespace tessavir::gui {

class MainWindowView;
class ViewRegistry;

// Writes PNG files into `dir` (created if missing); returns false if any could not be written.
// The about window's view joins `registry`, the one the main window's view is in.
bool saveScreenshots(MainWindowView& window, ViewRegistry& registry, const QString& dir);

}  // namespace tessavir::gui
