#pragma once
// Grabs of the main window in its start-up state, with the style menu open, for every style,
// and of the about window: for looking at the program without a screen.

#include <QString>

namespace tessavir::gui {

class MainWindowView;

// Writes PNG files into `dir` (created if missing); returns false if any could not be written.
bool saveScreenshots(MainWindowView& window, const QString& dir);

}  // namespace tessavir::gui
