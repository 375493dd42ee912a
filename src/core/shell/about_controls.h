#pragma once
// The controls of AboutWindow.

#include "core/form/control_name.h"

namespace tessavir::about_ctl {

TESSAVIR_CONTROL(图片);
TESSAVIR_CONTROL(说明);

}  // namespace tessavir::about_ctl
