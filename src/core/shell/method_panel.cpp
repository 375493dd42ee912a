#include "core/shell/method_panel.h"

#include "core/imposition/method_choices.h"
#include "core/shell/main_window.h"
#include "core/shell/main_window_control_names.h"

namespace tessavir {

void showMethodChoices(MainWindow& w, BoxStyle style, bool twoPiece, bool method1Checked) {
    struct Heights {
        int group, panel, panelWithPlates, plateTop;
    };
    // By the number of methods shown; four methods never come with plates.
    static constexpr Heights kHeights[4] = {
        {36, 40, 88, 32}, {58, 62, 110, 54}, {80, 84, 132, 76}, {100, 104, 152, 98}};
    const int count = offeredMethodCount(style, twoPiece);
    for (int i = 0; i < 4; ++i)
        w.form.at(main_ctl::kMethodRadios[static_cast<size_t>(i)]).visible = i < count;
    const Heights& h = kHeights[count - 1];
    const bool plates = twoPiece && (method1Checked || count == 1);
    w.form.at(main_ctl::拼法分组框).geometry.height = h.group;
    w.form.at(main_ctl::拼法画板).geometry.height = plates ? h.panelWithPlates : h.panel;
    Control& plateGroup = w.form.at(main_ctl::版分组框);
    plateGroup.visible = plates;
    plateGroup.geometry.top = h.plateTop;
    w.form.at(main_ctl::版选择框).checked = plates;
    w.form.at(main_ctl::两版预览).visible = plates;
}

}  // namespace tessavir
