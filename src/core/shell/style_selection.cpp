#include "core/shell/style_selection.h"

#include <array>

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

// Which of the eight box fields a style uses, in the order of main_ctl::kBoxFields.
std::array<bool, 8> fieldsInUse(BoxStyle style) {
    //                     长    宽    高    插舌   内舌   粘位   锁舌   底高
    switch (style) {
        case BoxStyle::ReverseTuck:
        case BoxStyle::StraightTuck:
            return {true, true, true, true, true, true, true, false};
        case BoxStyle::TuckTopLockBottom:
        case BoxStyle::HangerBox:
            return {true, true, true, true, true, true, true, true};
        case BoxStyle::HandleBox:
        case BoxStyle::PaperBag:
            return {true, true, true, false, false, true, true, true};
        case BoxStyle::HandleLockBox:
            return {true, true, true, true, true, true, false, true};
        case BoxStyle::Carton:
            return {true, true, true, false, false, true, false, false};
        case BoxStyle::TissueBox:
            return {true, true, true, false, false, true, true, false};
        default:
            return {false, false, false, false, false, false, false, false};
    }
}

const char* lockCaption(BoxStyle style) {
    switch (style) {
        case BoxStyle::HangerBox:
        case BoxStyle::HandleBox:
        case BoxStyle::PaperBag:
            return "顶高";
        case BoxStyle::TissueBox:
            return "侧高";
        default:
            return "锁舌";
    }
}

std::string halfWidthPlus(MainWindow& w, double extra) {
    return formatNumber(truncDiv(w.number(main_ctl::宽), 2) + extra);
}

void setOption(MainWindow& w, ControlName name, bool enabled) {
    Control& c = w.form.at(name);
    c.checked = false;
    c.enabled = enabled;
}

void applyStyleDefaults(MainWindow& w, BoxStyle style) {
    using S = BoxStyle;
    // Every default written raises the field's rules, even when the field already held it: a
    // new style never keeps the results of the old one on screen.
    switch (style) {
        case S::ReverseTuck:
        case S::StraightTuck:
            w.writeText(main_ctl::锁舌, "0");
            break;
        case S::TuckTopLockBottom:
            w.writeText(main_ctl::底高, halfWidthPlus(w, 15));
            w.writeText(main_ctl::锁舌, "0");
            break;
        case S::HangerBox:
            w.writeText(main_ctl::底高, halfWidthPlus(w, 15));
            w.writeText(main_ctl::锁舌,
                        formatNumber(w.number(main_ctl::宽) + w.number(main_ctl::插舌)));
            break;
        case S::HandleBox:
            w.writeText(main_ctl::底高, halfWidthPlus(w, 15));
            w.writeText(main_ctl::锁舌, formatNumber(w.number(main_ctl::宽)));
            break;
        case S::HandleLockBox:
            w.writeText(main_ctl::底高, halfWidthPlus(w, 15));
            break;
        case S::TissueBox:
            // On selection the side height takes + 15; a later change of 高 uses + 20.
            w.writeText(main_ctl::锁舌, formatNumber(truncDiv(w.number(main_ctl::高), 2) + 15));
            break;
        case S::PaperBag:
            w.writeText(main_ctl::底高, halfWidthPlus(w, 15));
            w.writeText(main_ctl::锁舌, "30");
            break;
        default:
            break;
    }
    const bool twoPieceOffered = style == S::TuckTopLockBottom || style == S::HandleBox ||
                                 style == S::HandleLockBox || style == S::Carton ||
                                 style == S::PaperBag;
    setOption(w, main_ctl::两片接, twoPieceOffered);
    Control& workAndTurn = w.form.at(main_ctl::自翻版选择框);
    workAndTurn.checked = false;
    workAndTurn.visible = style == S::CardDouble || style == S::CardMounted;
    if (style == S::CardDouble) workAndTurn.caption = "自翻版";
    if (style == S::CardMounted) workAndTurn.caption = "切开对裱";
    setOption(w, main_ctl::两片内容一样, false);
}

}  // namespace

void applyFieldLayout(MainWindow& w, BoxStyle style) {
    static const std::array<ControlName, 8> labels = {
        main_ctl::盒长标签, main_ctl::盒宽标签, main_ctl::盒高标签, main_ctl::插舌标签,
        main_ctl::内舌标签, main_ctl::粘位标签, main_ctl::锁舌标签, main_ctl::底高标签};
    const auto inUse = fieldsInUse(style);
    for (size_t i = 0; i < inUse.size(); ++i) {
        w.form.at(main_ctl::kBoxFields[i]).enabled = inUse[i];
        w.form.at(labels[i]).textColor = inUse[i] ? kBlack : kGrey;
    }
    w.form.at(main_ctl::锁舌标签).text = lockCaption(style);
    w.form.at(main_ctl::有无锁舌按钮).visible = style == BoxStyle::ReverseTuck ||
                                                style == BoxStyle::StraightTuck ||
                                                style == BoxStyle::TuckTopLockBottom;
    const bool typed = isTypedFlatStyle(style);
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
