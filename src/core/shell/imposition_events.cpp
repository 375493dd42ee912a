#include "core/shell/imposition_events.h"

#include <algorithm>
#include <array>

#include "core/box/style_descriptor.h"
#include "core/common/numbers.h"
#include "core/fitting/sheet_figures.h"
#include "core/form/control_builders.h"
#include "core/shell/auto_impose.h"
#include "core/shell/box_view.h"
#include "core/shell/comparison_window.h"
#include "core/shell/layout_fields.h"
#include "core/shell/layout_run.h"
#include "core/shell/main_window.h"
#include "core/shell/main_window_control_names.h"
#include "core/shell/plate_preview.h"
#include "core/shell/reference_windows.h"
#include "core/shell/results.h"

namespace tessavir {
namespace {

// ---- Controls -------------------------------------------------------------------------------

// The six number fields of the imposition group, in reading order.
constexpr std::array<SteppedField, 6> kNumberFields = {{
    {main_ctl::横拼数, main_ctl::横拼数标签, "横拼数", "1", main_ctl::横拼数加, main_ctl::横拼数减},
    {main_ctl::竖拼数, main_ctl::竖拼数标签, "竖拼数", "1", main_ctl::竖拼数加, main_ctl::竖拼数减},
    {main_ctl::横间距, main_ctl::横间距标签, "横间距", "6", main_ctl::横间距加, main_ctl::横间距减},
    {main_ctl::竖间距, main_ctl::竖间距标签, "竖间距", "6", main_ctl::竖间距加, main_ctl::竖间距减},
    {main_ctl::咬口, main_ctl::咬口标签, "预留咬口", "12", main_ctl::咬口加, main_ctl::咬口减},
    {main_ctl::修边, main_ctl::修边标签, "预留白位", "8", main_ctl::修边加, main_ctl::修边减},
}};

void addImpositionGroup(Form& f) {
    const ControlName g = main_ctl::分组框3;
    for (size_t i = 0; i < kNumberFields.size(); ++i) {
        const SteppedField& n = kNumberFields[i];
        const int x = 2 + static_cast<int>(i % 2) * 98, y = 18 + static_cast<int>(i / 2) * 24;
        addLabel(f, n.label, g, {x, y + 3, 54, 16}, n.caption);
        addEdit(f, n.field, g, {x + 54, y, 28, 20}, n.text);
        addStepper(f, n.plus, g, {x + 83, y, 13, 10}, "+", "加1");
        addStepper(f, n.minus, g, {x + 83, y + 10, 13, 10}, "-", "减1");
    }
    addCaptioned(f, main_ctl::改纸纹, ControlKind::CheckBox, g, {4, 92, 94, 18}, "更改纸纹");
    addCaptioned(f, main_ctl::不使用卷筒纸, ControlKind::CheckBox, g, {102, 92, 94, 18},
                 "不使用卷筒纸");
    addCaptioned(f, main_ctl::两片接, ControlKind::CheckBox, g, {4, 112, 94, 18}, "两片接");
    addCaptioned(f, main_ctl::两片内容一样, ControlKind::CheckBox, g, {102, 112, 94, 18},
                 "两片内容一样");
    f.at(main_ctl::两片内容一样).enabled = false;
    addCaptioned(f, main_ctl::自翻版选择框, ControlKind::CheckBox, g, {4, 132, 94, 18}, "自翻版");
    f.at(main_ctl::自翻版选择框).visible = false;
    // Shown with the plate radios: opens the window that shows the composite canvas 画板3.
    addButton(f, main_ctl::两版预览, g, {102, 131, 90, 20}, "两版预览");
    f.at(main_ctl::两版预览).visible = false;

    // Each radio group sits in a container of its own.
    f.add(makeControl(main_ctl::拼版模式框, ControlKind::Panel, g, {4, 154, 192, 20}));
    addCaptioned(f, main_ctl::手工, ControlKind::Radio, main_ctl::拼版模式框, {0, 0, 56, 20},
                 "自定");
    addCaptioned(f, main_ctl::按印刷机, ControlKind::Radio, main_ctl::拼版模式框, {60, 0, 66, 20},
                 "按印刷机", true);
    addCaptioned(f, main_ctl::按纸张, ControlKind::Radio, main_ctl::拼版模式框, {130, 0, 62, 20},
                 "按纸张");
    // Three captions of four characters do not fit one row of the group: the third strategy takes
    // a row of its own under the first, and the button below gives up the room.
    f.add(makeControl(main_ctl::省纸策略框, ControlKind::Panel, g, {4, 178, 192, 40}));
    addCaptioned(f, main_ctl::智能拼法, ControlKind::Radio, main_ctl::省纸策略框, {0, 0, 90, 20},
                 "智能省纸", true);
    addCaptioned(f, main_ctl::省纸拼法, ControlKind::Radio, main_ctl::省纸策略框, {96, 0, 90, 20},
                 "最优省纸");
    addCaptioned(f, main_ctl::最低成本, ControlKind::Radio, main_ctl::省纸策略框, {0, 20, 90, 20},
                 "最低成本");
    addButton(f, main_ctl::自动拼版和手工试拼, g, {8, 222, 184, 28}, "确认，自动拼版");
}

void addPaperGroup(Form& f) {
    const ControlName g = main_ctl::分组框4;
    addButton(f, main_ctl::纸张尺寸, g, {6, 16, 64, 22}, kRollPaperCaption);
    addLabel(f, main_ctl::利用率标签, g, {76, 19, 40, 16}, "利用率");
    addEdit(f, main_ctl::纸张利用率, g, {116, 16, 56, 20}, "", true);
    addLabel(f, main_ctl::百分号标签, g, {176, 19, 16, 16}, "%");
    addLabel(f, main_ctl::拼后尺寸标签, g, {6, 47, 188, 16}, "拼后尺寸         x");
    addEdit(f, main_ctl::拼后长, g, {58, 44, 56, 20}, "", true);
    addEdit(f, main_ctl::拼后宽, g, {130, 44, 56, 20}, "", true);
    addLabel(f, main_ctl::卷筒纸标签, g, {6, 73, 188, 16}, paperRowLabel(kRollPaperCaption));
    addEdit(f, main_ctl::卷筒宽, g, {58, 70, 56, 20});
    addEdit(f, main_ctl::卷筒长, g, {130, 70, 56, 20});
    addLabel(f, main_ctl::拼数标签, g, {6, 99, 30, 16}, "拼数");
    addEdit(f, main_ctl::拼后总拼数, g, {38, 96, 44, 20}, "", true);
    addLabel(f, main_ctl::总拼数标签, g, {90, 99, 50, 16}, "总拼数");
    addEdit(f, main_ctl::总拼数, g, {136, 96, 56, 20}, "", true);
    addButton(f, main_ctl::辅助工具, g, {92, 122, 58, 22}, "辅助工具");
}

void addMethodPanel(Form& f) {
    addCaptioned(f, main_ctl::拼法分组框, ControlKind::Group, main_ctl::拼法画板, {0, 0, 100, 100},
                 "拼法");
    for (int i = 0; i < 4; ++i) {
        const ControlName name = main_ctl::kMethodRadios[static_cast<size_t>(i)];
        addCaptioned(f, name, ControlKind::Radio, main_ctl::拼法分组框, {6, 11 + 22 * i, 70, 18},
                     std::string(name.text));
    }
    addCaptioned(f, main_ctl::版分组框, ControlKind::Group, main_ctl::拼法画板, {0, 76, 100, 48},
                 "版");
    f.at(main_ctl::版分组框).visible = false;
    addCaptioned(f, main_ctl::版1, ControlKind::Radio, main_ctl::版分组框, {4, 12, 44, 16}, "版1",
                 true);
    addCaptioned(f, main_ctl::版2, ControlKind::Radio, main_ctl::版分组框, {50, 12, 44, 16}, "版2");
    addCaptioned(f, main_ctl::版选择框, ControlKind::CheckBox, main_ctl::版分组框, {4, 30, 94, 16},
                 "两片接两套版");

    addLabel(f, main_ctl::标签27, main_ctl::自动拼版画板, {0, 4, 24, 60}, "智能\r\n省纸\r\n拼法");
    addList(f, main_ctl::最终利用率列表框, main_ctl::自动拼版画板, {26, 4, 52, 192});
    addButton(f, main_ctl::方案对比按钮, main_ctl::自动拼版画板, {0, 200, 78, 22}, "方案对比");
    addLabel(f, main_ctl::拼版中标签, main_ctl::拼版中画板, {10, 12, 100, 16}, "拼版中……");
}

// The working panel: the other plate's results, fitting scratch fields and the search lists.
void addWorkingPanel(Form& f) {
    const ControlName g = main_ctl::分组框1;
    addLabel(f, main_ctl::拼后尺寸标签1, g, {4, 7, 160, 16}, "拼后尺寸         x");
    addEdit(f, main_ctl::拼后长1, g, {56, 4, 50, 20}, "0", true);
    addEdit(f, main_ctl::拼后宽1, g, {112, 4, 50, 20}, "0", true);
    addLabel(f, main_ctl::卷筒纸标签1, g, {170, 7, 160, 16}, "卷筒纸           x");
    addEdit(f, main_ctl::卷筒宽1, g, {222, 4, 50, 20}, "0", true);
    addEdit(f, main_ctl::卷筒长1, g, {278, 4, 50, 20}, "0", true);
    addLabel(f, main_ctl::总拼数标签1, g, {334, 7, 52, 16}, "总  拼  数");
    addEdit(f, main_ctl::总拼数1, g, {388, 4, 50, 20}, "0", true);
    addEdit(f, main_ctl::拼后总拼数1, g, {444, 4, 40, 20}, "1", true);
    addEdit(f, main_ctl::编辑框3, g, {490, 4, 50, 20}, "", true);
    addEdit(f, main_ctl::编辑框4, g, {546, 4, 50, 20}, "", true);
    addEdit(f, main_ctl::建议机器印刷编辑框, g, {602, 4, 50, 20}, "", true);
    addEdit(f, main_ctl::大于拼后面积的印刷机面积, g, {658, 4, 50, 20}, "", true);
    // Both plates side by side; kept out of view here and shown by 两版预览.
    f.add(makeControl(main_ctl::画板3, ControlKind::Canvas, g, {0, 0, 32, 24}));
    const ControlName lists[] = {
        main_ctl::两片接列表框, main_ctl::拼法列表框,   main_ctl::横拼列表框,
        main_ctl::竖拼列表框,   main_ctl::利用率列表框, main_ctl::利用率列表框1,
        main_ctl::横拼列表框1,  main_ctl::竖拼列表框1,  main_ctl::拼法列表框1};
    int x = 4;
    for (ControlName name : lists) {
        addList(f, name, g, {x, 30, 66, 54});
        x += 70;
    }
}

// ---- Events ---------------------------------------------------------------------------------

bool isCountField(ControlName field) {
    return field.text == main_ctl::横拼数.text || field.text == main_ctl::竖拼数.text;
}

void setNumber(MainWindow& w, ControlName field, double value) {
    w.setText(field, formatNumber(value));
}

void afterCountChange(MainWindow& w) {
    reimpose(w);
    updateWorkAndTurn(w);
}

void stepField(MainWindow& w, const SteppedField& n, bool plus) {
    const double value = w.number(n.field);
    if (isCountField(n.field)) {
        // A count never goes below 1.
        if (plus)
            setNumber(w, n.field, value + 1);
        else if (greater(value, 1))
            setNumber(w, n.field, std::max(value - 1, 1.0));
        afterCountChange(w);
        return;
    }
    // Gaps and gripper stop at 0, the trim at 3; the text change re-imposes.
    const double floor = n.field.text == main_ctl::修边.text ? 3 : 0;
    if (plus)
        setNumber(w, n.field, value + 1);
    else if (greaterOrEqual(value - 1, floor))
        setNumber(w, n.field, value - 1);
}

void setCountsEnabled(MainWindow& w, bool enabled) {
    for (ControlName name : main_ctl::kCountControls) w.form.at(name).enabled = enabled;
}

void twoPieceClicked(MainWindow& w) {
    w.form.at(main_ctl::自动拼版画板).visible = false;
    w.form.at(main_ctl::拼法1).checked = true;
    for (ControlName name : {main_ctl::拼法2, main_ctl::拼法3, main_ctl::拼法4})
        w.form.at(name).checked = false;
    const bool joined = w.checked(main_ctl::两片接);
    if (joined) {
        w.setText(main_ctl::横拼数, "1");
        w.setText(main_ctl::竖拼数, "1");
    }
    setCountsEnabled(w, !joined);
    Control& same = w.form.at(main_ctl::两片内容一样);
    same.enabled = joined;
    same.checked = false;
    reimpose(w);
}

// A layout of manual mode on roll paper is on screen.
bool showsRollLayoutByHand(MainWindow& w) {
    return impositionMode(w) == ImpositionMode::Manual && w.form.get(main_ctl::拼法画板).visible &&
           !w.text(main_ctl::拼后长).empty() && !w.checked(main_ctl::不使用卷筒纸);
}

std::string paperCaption(MainWindow& w) {
    return w.checked(main_ctl::不使用卷筒纸) ? "正大度" : kRollPaperCaption;
}

void strategyLabel(MainWindow& w) {
    w.form.at(main_ctl::标签27).text = strategyLabelText(w);
}

// By paper the paper-saving strategies give way to the highest utilization, while the lowest
// cost still ranks by price.
void setStrategiesEnabled(MainWindow& w, bool enabled, bool lowestCostEnabled) {
    w.form.at(main_ctl::智能拼法).enabled = enabled;
    w.form.at(main_ctl::省纸拼法).enabled = enabled;
    w.form.at(main_ctl::最低成本).enabled = lowestCostEnabled;
}

void manualClicked(MainWindow& w) {
    if (!w.checked(main_ctl::两片接)) setCountsEnabled(w, true);
    updateBoxView(w);
    resetResults(w);
    w.form.at(main_ctl::不使用卷筒纸).enabled = true;
    showPaperCaption(w, paperCaption(w));
    setStrategiesEnabled(w, false, false);
    updateWorkAndTurn(w);
}

void byPressClicked(MainWindow& w) {
    updateBoxView(w);
    resetResults(w);
    w.form.at(main_ctl::拼法画板).visible = false;
    w.form.at(main_ctl::两版预览).visible = false;
    w.form.at(main_ctl::不使用卷筒纸).enabled = true;
    showPaperCaption(w, paperCaption(w));
    w.form.at(main_ctl::自翻版选择框).enabled = true;
    setStrategiesEnabled(w, true, true);
    strategyLabel(w);
}

void byPaperClicked(MainWindow& w) {
    updateBoxView(w);
    resetResults(w);
    w.form.at(main_ctl::拼法画板).visible = false;
    w.form.at(main_ctl::两版预览).visible = false;
    Control& sheet = w.form.at(main_ctl::不使用卷筒纸);
    sheet.checked = false;
    sheet.enabled = false;
    showPaperCaption(w, "自定义");
    w.form.at(main_ctl::卷筒宽).enabled = false;
    w.form.at(main_ctl::卷筒长).enabled = false;
    w.setText(main_ctl::卷筒宽, w.readSettingText(kCustomPaperSection, kCustomPaperLengthKey));
    w.setText(main_ctl::卷筒长, w.readSettingText(kCustomPaperSection, kCustomPaperWidthKey));
    w.form.at(main_ctl::自翻版选择框).enabled = true;
    setStrategiesEnabled(w, false, true);
    w.form.at(main_ctl::标签27).text =
        w.checked(main_ctl::最低成本) ? kLowestCostLabel : "最优省纸拼法";
}

void paperSizeClicked(MainWindow& w) {
    const std::string caption = w.form.at(main_ctl::纸张尺寸).caption;
    if (caption == "自定义")
        openCustomPaperWindow(w, kCustomPaperBelowMiddleFromPaperButton);
    else if (caption == kRollPaperCaption)
        openRollWidthWindow(w);
    else
        openPaperSizeWindow(w);
    clearResults(w, {main_ctl::总拼数, main_ctl::纸张利用率});
}

}  // namespace

void addImpositionControls(Form& form) {
    addImpositionGroup(form);
    addPaperGroup(form);
    addMethodPanel(form);
    addWorkingPanel(form);
}

ImpositionMode impositionMode(const MainWindow& w) {
    if (w.checked(main_ctl::手工)) return ImpositionMode::Manual;
    if (w.checked(main_ctl::按印刷机)) return ImpositionMode::ByPress;
    if (w.checked(main_ctl::按纸张)) return ImpositionMode::ByPaper;
    return ImpositionMode::None;
}

void reimpose(MainWindow& w) {
    clearResults(w, {main_ctl::拼后长, main_ctl::拼后宽, main_ctl::拼后总拼数, main_ctl::总拼数,
                     main_ctl::纸张利用率, main_ctl::大于拼后面积的印刷机面积,
                     main_ctl::建议机器印刷编辑框});
    const ImpositionMode mode = impositionMode(w);
    if (mode == ImpositionMode::Manual || mode == ImpositionMode::ByPress)
        clearResults(w, {main_ctl::卷筒长, main_ctl::卷筒宽});
    if (mode != ImpositionMode::Manual) return;
    if (w.checked(main_ctl::拼法1))
        layOutCheckedMethod(w);
    else if (w.checked(main_ctl::拼法2))
        layOutMethod2(w);
    else if (w.checked(main_ctl::拼法3))
        layOutMethod3(w);
    else if (w.checked(main_ctl::拼法4))
        layOutMethod4(w);
}

void updateWorkAndTurn(MainWindow& w) {
    if (describeStyle(w.style).workAndTurn.empty()) return;
    Control& box = w.form.at(main_ctl::自翻版选择框);
    if (isOddCount(w.number(main_ctl::横拼数)) && isOddCount(w.number(main_ctl::竖拼数))) {
        box.checked = false;
        box.enabled = false;
    } else {
        box.enabled = true;
    }
}

void addImpositionReactions(MainWindow& w) {
    // Digits only, in the number fields and the paper fields.
    const auto digits = [](char32_t ch) {
        const bool digit = ch >= U'0' && ch <= U'9';
        return digit || ch == kBackspace ? KeyVerdict::Accept : KeyVerdict::Reject;
    };
    for (const SteppedField& n : kNumberFields) {
        w.on(n.plus).click = [&w, n] { stepField(w, n, true); };
        w.on(n.minus).click = [&w, n] { stepField(w, n, false); };
        Reactions& r = w.on(n.field);
        // Up and Down in the field: as its + and − buttons.
        r.spin = [&w, n](int delta) { stepField(w, n, delta > 0); };
        r.focusOut = [&w, n] { w.setText(n.field, formatNumber(w.number(n.field))); };
        r.filterKey = digits;
        if (isCountField(n.field)) {
            r.keyReleased = [&w, n] {
                if (!greater(w.number(n.field), 0)) w.setText(n.field, "1");
                afterCountChange(w);
            };
        } else {
            r.textChanged = [&w] { reimpose(w); };
        }
    }

    w.on(main_ctl::改纸纹).click = [&w] {
        if (w.form.at(main_ctl::拼法画板).visible) reimpose(w);
    };
    w.on(main_ctl::不使用卷筒纸).click = [&w] {
        showPaperCaption(w, paperCaption(w));
        reimpose(w);
    };
    w.on(main_ctl::两片接).click = [&w] { twoPieceClicked(w); };
    w.on(main_ctl::手工).click = [&w] { manualClicked(w); };
    w.on(main_ctl::按印刷机) = {
        .click = [&w] { byPressClicked(w); },
        .doubleClick = [&w] { openPressRangeWindow(w); },
    };
    w.on(main_ctl::透明标签1).doubleClick = [&w] { openPressRangeWindow(w); };
    w.on(main_ctl::按纸张) = {
        .click = [&w] { byPaperClicked(w); },
        .doubleClick = [&w] { openCustomPaperWindow(w, kCustomPaperBelowMiddle); },
    };
    w.on(main_ctl::智能拼法).click = [&w] { strategyClicked(w); };
    w.on(main_ctl::省纸拼法).click = [&w] { strategyClicked(w); };
    w.on(main_ctl::最低成本).click = [&w] { strategyClicked(w); };
    w.on(main_ctl::纸张尺寸).click = [&w] { paperSizeClicked(w); };
    w.on(main_ctl::两版预览).click = [&w] { openPlatePreview(w); };
    w.on(main_ctl::辅助工具).click = [&w] { openToolsWindow(w); };
    w.on(main_ctl::方案对比按钮).click = [&w] { openComparisonWindow(w); };
    w.on(main_ctl::自动拼版和手工试拼).click = [&w] { autoImpose(w); };
    for (ControlName checked : {main_ctl::拼法1, main_ctl::版1, main_ctl::版2})
        w.on(checked).click = [&w] { layOutCheckedMethod(w); };
    w.on(main_ctl::拼法2).click = [&w] { layOutMethod2(w); };
    w.on(main_ctl::拼法3).click = [&w] { layOutMethod3(w); };
    w.on(main_ctl::拼法4).click = [&w] { layOutMethod4(w); };

    w.on(main_ctl::卷筒宽) = {
        .textChanged = [&w] { takePaperSizeText(w, main_ctl::卷筒宽); },
        .keyReleased =
            [&w] {
                if (!showsRollLayoutByHand(w)) {
                    rateShownPaper(w);
                    return;
                }
                // The layout on screen is shown again on a roll of the width typed so far:
                // 总拼数, 卷筒长, the utilization and the drawing all count with it.
                w.rollWidthBeingTyped = w.text(main_ctl::卷筒宽);
                reimpose(w);
                w.rollWidthBeingTyped.reset();
            },
        .focusIn =
            [&w] {
                if (impositionMode(w) == ImpositionMode::Manual)
                    w.writeSettingText(kRollWidthSection, kReplacedRollWidthKey,
                                       w.text(main_ctl::卷筒宽));
            },
        .focusOut =
            [&w] {
                const ImpositionMode mode = impositionMode(w);
                const std::string& text = w.text(main_ctl::卷筒宽);
                if (mode == ImpositionMode::Manual)
                    w.writeSettingText(kRollWidthSection, kTypedRollWidthKey, text);
                else if (mode == ImpositionMode::ByPaper)
                    w.writeSettingText(kCustomPaperSection, kCustomPaperLengthKey, text);
            },
        .filterKey = digits,
    };
    w.on(main_ctl::卷筒长) = {
        .textChanged = [&w] { takePaperSizeText(w, main_ctl::卷筒长); },
        .keyReleased = [&w] { rateShownPaper(w); },
        .focusOut =
            [&w] {
                if (impositionMode(w) == ImpositionMode::ByPaper)
                    w.writeSettingText(kCustomPaperSection, kCustomPaperWidthKey,
                                       w.text(main_ctl::卷筒长));
            },
        .filterKey = digits,
    };
}

}  // namespace tessavir
