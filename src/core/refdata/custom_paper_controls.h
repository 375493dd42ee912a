#pragma once
// The controls of CustomPaperWindow.

#include "core/form/control_name.h"

namespace tessavir::custom_paper_ctl {

TESSAVIR_CONTROL(自定义纸张标签);
TESSAVIR_CONTROL(自定义长);
TESSAVIR_CONTROL(自定义宽);
TESSAVIR_CONTROL(参考正大纸);
TESSAVIR_CONTROL(自定义尺寸确定);

}  // namespace tessavir::custom_paper_ctl
