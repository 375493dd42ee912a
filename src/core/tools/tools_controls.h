#pragma once
// The controls of ToolsWindow. Each row's caption and unit are named from its field
// (field + "标签", field + "单位").

#include "core/form/control_name.h"

namespace tessavir::tools_ctl {

// The tab control and its pages.
TESSAVIR_CONTROL(选择夹1);
TESSAVIR_CONTROL(汇率换算);
TESSAVIR_CONTROL(单价转换);
TESSAVIR_CONTROL(吨价令价转换);
TESSAVIR_CONTROL(用纸成本);

// 汇率换算
TESSAVIR_CONTROL(汇率);
TESSAVIR_CONTROL(人民币);
TESSAVIR_CONTROL(其它币种);

// 单价转换
TESSAVIR_CONTROL(单位1数值);
TESSAVIR_CONTROL(单位1);
TESSAVIR_CONTROL(等号标签);
TESSAVIR_CONTROL(单位2数值);
TESSAVIR_CONTROL(单位2);

// 吨价令价转换
TESSAVIR_CONTROL(纸张类型标签);
TESSAVIR_CONTROL(纸张类型);
TESSAVIR_CONTROL(尺寸标签);
TESSAVIR_CONTROL(长);
TESSAVIR_CONTROL(尺寸乘号);
TESSAVIR_CONTROL(宽);
TESSAVIR_CONTROL(尺寸单位);
TESSAVIR_CONTROL(克数);
TESSAVIR_CONTROL(吨价);
TESSAVIR_CONTROL(令价);
TESSAVIR_CONTROL(令价说明);
TESSAVIR_CONTROL(张价);

// 用纸成本
TESSAVIR_CONTROL(印数);
TESSAVIR_CONTROL(损耗率);
TESSAVIR_CONTROL(成本克数);
TESSAVIR_CONTROL(成本吨价);
TESSAVIR_CONTROL(成本纸张标签);
TESSAVIR_CONTROL(成本纸张);
TESSAVIR_CONTROL(每张拼数);
TESSAVIR_CONTROL(用纸张数);
TESSAVIR_CONTROL(全张数);
TESSAVIR_CONTROL(用纸重量);
TESSAVIR_CONTROL(纸张成本);
TESSAVIR_CONTROL(单个成本);
TESSAVIR_CONTROL(用纸成本提示);

TESSAVIR_CONTROL(关闭1);

}  // namespace tessavir::tools_ctl
