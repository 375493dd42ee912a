#pragma once
// What a window's view adds to the generic form view: stacking, pictures.

#include "core/form/window_model.h"
#include "gui/form_view.h"

namespace tessavir::gui {

FormViewOptions viewOptionsFor(const WindowModel& window);

}  // namespace tessavir::gui
