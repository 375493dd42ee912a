#include "core/shell/results.h"

#include "core/shell/layout_fields.h"
#include "core/shell/main_window.h"
#include "core/shell/main_window_control_names.h"

namespace tessavir {

void resetResults(MainWindow& w) {
    clearResults(w, {main_ctl::拼后长, main_ctl::拼后宽, main_ctl::拼后总拼数, main_ctl::总拼数,
                     main_ctl::纸张利用率});
    w.form.at(main_ctl::自动拼版画板).visible = false;
    if (w.checked(main_ctl::手工) || w.checked(main_ctl::按印刷机))
        clearResults(w, {main_ctl::卷筒长, main_ctl::卷筒宽});
}

}  // namespace tessavir
