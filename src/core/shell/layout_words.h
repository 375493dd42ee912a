#pragma once
// A layout's paper and press in words, as the proof and the result list's tips say them.

#include <string>

#include "core/fitting/sheet_figures.h"
#include "core/fitting/sheet_request.h"
#include "core/form/control_name.h"
#include "core/store/reference_data.h"

namespace tessavir {

class MainWindow;

// A field's caption as its label shows it: the words before the blanks that leave room for the
// fields ("拼后尺寸         x" is 拼后尺寸).
std::string captionOf(const MainWindow& w, ControlName label);

// "横拼数 3，竖拼数 4".
std::string countsInWords(const MainWindow& w, const std::string& across, const std::string& down);

// "a × b mm"; empty when either side is.
std::string sizeInMillimetres(const std::string& a, const std::string& b);

// The paper of a layout with its size as the fields show it: "卷筒纸 787 × 1040 mm", "正度 对开
// 1092 × 787 mm", "自定义纸张 …", or "没有合适的纸张".
std::string paperInWords(const SheetRequest& request, const SheetFigures& figures,
                         const std::string& width, const std::string& length);

// The press suggested for the imposed sheet of the figures, with the presses as set now.
std::string suggestedPressInWords(const ReferenceData& data, const SheetFigures& figures);

}  // namespace tessavir
