#include "core/shell/results.h"

#include "core/shell/layout_fields.h"
#include "core/shell/main_window.h"

namespace tessavir {

void resetResults(MainWindow& w) {
    clearResults(w, {"拼后长", "拼后宽", "拼后总拼数", "总拼数", "纸张利用率"});
    w.form.at("自动拼版画板").visible = false;
    if (w.checked("手工") || w.checked("按印刷机")) clearResults(w, {"卷筒长", "卷筒宽"});
}

}  // namespace tessavir
