#pragma once

#include "core/shell/form.h"

namespace tessavir {

// The working fields of the paper and press fits in the hidden panel 分组框1: 建议机器印刷编辑框
// (the suggested press, 1..5), 大于拼后面积的印刷机面积 (scratch value of the fits) and 编辑框3
// (the slot of the chosen cut). A field some other part already added is left as it is.
void addFittingControls(Form& form);

}  // namespace tessavir
