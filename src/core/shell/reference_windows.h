#pragma once
// The main window opens the reference-data windows and the price tools from here: each window
// edits the settings file through the main window's store, so the next layout run reads it.

namespace tessavir {

class MainWindow;

void openPaperSizeWindow(MainWindow& w);
void openPressRangeWindow(MainWindow& w);
void openRollWidthWindow(MainWindow& w);
// Centred across the screen, `belowMiddle` pixels below its middle. A confirmed size is shown
// in the paper fields 卷筒宽 and 卷筒长 once the window has closed.
void openCustomPaperWindow(MainWindow& w, int belowMiddle);
void openToolsWindow(MainWindow& w);
// 任务信息: confirmed details become the job's.
void openJobDetailsWindow(MainWindow& w);

}  // namespace tessavir
