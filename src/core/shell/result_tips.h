#pragma once
// The tips of the result list's entries: each says what choosing it lays out.

#include <string>
#include <vector>

namespace tessavir {

class MainWindow;

// For each entry of 最终利用率列表框: the method and counts, the imposed size, the paper and the
// press suggested, as the result fields would show them once the entry is chosen from the layout
// on screen. One line each:
//   拼法1，横拼数 3，竖拼数 4
//   拼后尺寸 520 × 380 mm
//   纸张 卷筒纸 787 × 1040 mm
//   建议印刷机 对开机
std::vector<std::string> resultEntryTips(MainWindow& w);

}  // namespace tessavir
