#pragma once
// The pages of ToolsWindow, which other windows open it at.

#include "core/form/control_name.h"

namespace tessavir::tools_ctl {

TESSAVIR_CONTROL(汇率换算);
TESSAVIR_CONTROL(单价转换);
TESSAVIR_CONTROL(吨价令价转换);
TESSAVIR_CONTROL(用纸成本);

}  // namespace tessavir::tools_ctl
