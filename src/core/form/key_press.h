#pragma once
// The keys beyond typing, as the toolkit and the window apply them: Enter runs the window's
// default button, Escape closes a dialog, Tab moves the focus along the tab order, Up and Down
// step a field or move a list's selection. The desktop program hands Enter and Escape to this
// and leaves the others to the toolkit; the driver presses all of them here.

#include <string>

#include "core/form/window_model.h"

namespace tessavir {

// A key pressed in the control `name`, which has the focus (empty: the window itself has it).
// Returns the control that has the focus afterwards, where the key is released; empty once the
// window has closed.
std::string pressKey(WindowModel& window, const std::string& name, Key key);

// The focus reaches or leaves `name`, for the controls that report it (edit boxes).
void focusControl(WindowModel& window, const std::string& name);
void unfocusControl(WindowModel& window, const std::string& name);

// A key released in `name`, for the controls that report it (edit boxes, buttons, the menu).
void releaseKey(WindowModel& window, const std::string& name);

}  // namespace tessavir
