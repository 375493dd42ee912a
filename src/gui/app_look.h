#pragma once
// The look of the program: the Fusion style in light colours, the window background the
// drawings assume, and the CJK user-interface font.

class QApplication;

namespace tessavir::gui {

void applyLook(QApplication& app);

}  // namespace tessavir::gui
