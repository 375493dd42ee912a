#include "core/shell/style_selection.h"

#include <array>

#include "core/box/style_descriptor.h"
#include "core/common/numbers.h"
#include "core/shell/box_view.h"
#include "core/shell/imposition_events.h"
#include "core/shell/main_window.h"
#include "core/shell/main_window_control_names.h"

namespace tessavir {
namespace {

constexpr ControlName kMenu = main_ctl::卷帘式菜单1;
constexpr ControlName kMenuButton = main_ctl::盒型按钮1;

void setMenuHeight(MainWindow& w, int height) {
    w.form.at(kMenu).geometry.height = height;
    w.form.touch();
}

std::string halfWidthPlus(MainWindow& w, double extra) {
    return formatNumber(truncDiv(w.number(main_ctl::宽), 2) + extra);
}

void setOption(MainWindow& w, ControlName name, bool enabled) {
    Control& c = w.form.at(name);
    c.checked = false;
    c.enabled = enabled;
}

std::string lockOnChoice(MainWindow& w, LockOnChoice rule) {
    switch (rule) {
        case LockOnChoice::Zero:
            return "0";
        case LockOnChoice::WidthPlusTuck:
            return formatNumber(w.number(main_ctl::宽) + w.number(main_ctl::插舌));
        case LockOnChoice::Width:
            return formatNumber(w.number(main_ctl::宽));
        case LockOnChoice::HalfHeightPlus15:
            return formatNumber(truncDiv(w.number(main_ctl::高), 2) + 15);
        case LockOnChoice::Thirty:
            return "30";
        case LockOnChoice::Keep:
            break;
    }
    return {};
}

void applyStyleDefaults(MainWindow& w, BoxStyle style) {
    const StyleDescriptor& s = describeStyle(style);
    // Every default written raises the field's rules, even when the field already held it: a
    // new style never keeps the results of the old one on screen.
    if (s.bottomFromWidth) w.writeText(main_ctl::底高, halfWidthPlus(w, 15));
    if (s.lockOnChoice != LockOnChoice::Keep)
        w.writeText(main_ctl::锁舌, lockOnChoice(w, s.lockOnChoice));
    setOption(w, main_ctl::两片接, s.twoPiece);
    Control& workAndTurn = w.form.at(main_ctl::自翻版选择框);
    workAndTurn.checked = false;
    workAndTurn.visible = !s.workAndTurn.empty();
    if (workAndTurn.visible) workAndTurn.caption = s.workAndTurn;
    setOption(w, main_ctl::两片内容一样, false);
}

}  // namespace

void applyFieldLayout(MainWindow& w, BoxStyle style) {
    static const std::array<ControlName, 8> labels = {
        main_ctl::盒长标签, main_ctl::盒宽标签, main_ctl::盒高标签, main_ctl::插舌标签,
        main_ctl::内舌标签, main_ctl::粘位标签, main_ctl::锁舌标签, main_ctl::底高标签};
    const StyleDescriptor& s = describeStyle(style);
    for (size_t i = 0; i < s.fields.size(); ++i) {
        w.form.at(main_ctl::kBoxFields[i]).enabled = s.fields[i];
        w.form.at(labels[i]).textColor = s.fields[i] ? kBlack : kGrey;
    }
    w.form.at(main_ctl::锁舌标签).text = s.lockCaption;
    w.form.at(main_ctl::有无锁舌按钮).visible = s.lockTongueButton;
    const bool typed = s.unfolded == nullptr;
    for (ControlName name : {main_ctl::展开长, main_ctl::展开宽}) w.form.at(name).enabled = typed;
    w.form.at(main_ctl::展开尺寸标签).textColor = typed ? kBlack : kGrey;
}

void applyStyleSelection(MainWindow& w, BoxStyle style) {
    w.style = style;
    w.form.at(kMenu).selected = styleIndex(style);
    for (ControlName name : main_ctl::kMethodRadios) w.form.at(name).checked = false;
    w.form.at(main_ctl::拼法画板).visible = false;
    w.form.at(main_ctl::两版预览).visible = false;

    const std::string title = "盒型：" + styleMenuText(style);
    w.form.at(kMenu).caption = title;
    w.form.at(kMenuButton).caption = title;

    for (int h = 600; h >= 100; h -= 100) {
        setMenuHeight(w, h);
        w.platform().pause(20);
    }
    setMenuHeight(w, kMenuCollapsedHeight);
    w.menuKeyboardInUse = false;

    applyStyleDefaults(w, style);
    applyFieldLayout(w, style);
    updateWorkAndTurn(w);
    for (ControlName name : main_ctl::kCountControls) w.form.at(name).enabled = true;
    updateBoxView(w);
}

void collapseStyleMenu(MainWindow& w, int pauseMs) {
    for (int h = 600; h >= 100; h -= 100) {
        setMenuHeight(w, h);
        w.platform().pause(pauseMs);
    }
    setMenuHeight(w, kMenuCollapsedHeight);
    w.menuTimerRunning = false;
    w.menuKeyboardInUse = false;
}

void styleMenuKeyUsed(MainWindow& w) {
    if (w.form.at(kMenu).geometry.height != kMenuCollapsedHeight) w.menuKeyboardInUse = true;
}

void toggleStyleMenu(MainWindow& w) {
    if (w.form.at(kMenu).geometry.height != kMenuCollapsedHeight) {
        collapseStyleMenu(w, 20);
        return;
    }
    for (int h = 100; h <= 600; h += 100) {
        setMenuHeight(w, h);
        w.platform().pause(20);
    }
    setMenuHeight(w, kMenuOpenHeight);
    w.menuTimerRunning = true;
}

void styleMenuTimerTick(MainWindow& w) {
    if (w.form.at(kMenu).geometry.height != kMenuOpenHeight) return;
    // Whoever works the menu from the keyboard has the pointer anywhere.
    if (w.menuKeyboardInUse) return;
    const ScreenPoint p = w.platform().mousePosition();
    const int left = w.form.left + 740, top = w.form.top + 42;
    const bool inside = p.x >= left && p.x <= left + 200 && p.y >= top && p.y <= top + 650;
    if (!inside) collapseStyleMenu(w, 40);
}

}  // namespace tessavir
