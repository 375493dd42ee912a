#include "core/shell/imposition_events.h"

#include <algorithm>
#include <array>

#include "core/box/style_descriptor.h"
#include "core/common/numbers.h"
#include "core/form/control_builders.h"
#include "core/shell/auto_impose.h"
#include "core/shell/box_view.h"
#include "core/shell/layout_fields.h"
#include "core/shell/layout_run.h"
#include "core/shell/main_window.h"
#include "core/shell/plate_preview.h"
#include "core/shell/reference_windows.h"
#include "core/shell/results.h"

namespace tessavir {
namespace {

// ---- Controls -------------------------------------------------------------------------------

// The six number fields of the imposition group, in reading order.
constexpr std::array<SteppedField, 6> kNumberFields = {{
    {"横拼数", "横拼数标签", "横拼数", "1", "横拼数加", "横拼数减"},
    {"竖拼数", "竖拼数标签", "竖拼数", "1", "竖拼数加", "竖拼数减"},
    {"横间距", "横间距标签", "横间距", "6", "横间距加", "横间距减"},
    {"竖间距", "竖间距标签", "竖间距", "6", "竖间距加", "竖间距减"},
    {"咬口", "咬口标签", "预留咬口", "12", "咬口加", "咬口减"},
    {"修边", "修边标签", "预留白位", "8", "修边加", "修边减"},
}};

void addImpositionGroup(Form& f) {
    const char* g = "分组框3";
    for (size_t i = 0; i < kNumberFields.size(); ++i) {
        const SteppedField& n = kNumberFields[i];
        const int x = 2 + static_cast<int>(i % 2) * 98, y = 18 + static_cast<int>(i / 2) * 24;
        addLabel(f, n.label, g, {x, y + 3, 54, 16}, n.caption);
        addEdit(f, n.field, g, {x + 54, y, 28, 20}, n.text);
        addStepper(f, n.plus, g, {x + 83, y, 13, 10}, "+", "加1");
        addStepper(f, n.minus, g, {x + 83, y + 10, 13, 10}, "-", "减1");
    }
    addCaptioned(f, "改纸纹", ControlKind::CheckBox, g, {4, 92, 94, 18}, "更改纸纹");
    addCaptioned(f, "不使用卷筒纸", ControlKind::CheckBox, g, {102, 92, 94, 18}, "不使用卷筒纸");
    addCaptioned(f, "两片接", ControlKind::CheckBox, g, {4, 112, 94, 18}, "两片接");
    addCaptioned(f, "两片内容一样", ControlKind::CheckBox, g, {102, 112, 94, 18}, "两片内容一样");
    f.at("两片内容一样").enabled = false;
    addCaptioned(f, "自翻版选择框", ControlKind::CheckBox, g, {4, 132, 94, 18}, "自翻版");
    f.at("自翻版选择框").visible = false;
    // Shown with the plate radios: opens the window that shows the composite canvas 画板3.
    addButton(f, "两版预览", g, {102, 131, 90, 20}, "两版预览");
    f.at("两版预览").visible = false;

    // Each radio group sits in a container of its own.
    f.add(makeControl("拼版模式框", ControlKind::Panel, g, {4, 154, 192, 20}));
    addCaptioned(f, "手工", ControlKind::Radio, "拼版模式框", {0, 0, 56, 20}, "自定");
    addCaptioned(f, "按印刷机", ControlKind::Radio, "拼版模式框", {60, 0, 66, 20}, "按印刷机",
                 true);
    addCaptioned(f, "按纸张", ControlKind::Radio, "拼版模式框", {130, 0, 62, 20}, "按纸张");
    f.add(makeControl("省纸策略框", ControlKind::Panel, g, {4, 178, 192, 20}));
    addCaptioned(f, "智能拼法", ControlKind::Radio, "省纸策略框", {0, 0, 90, 20}, "智能省纸", true);
    addCaptioned(f, "省纸拼法", ControlKind::Radio, "省纸策略框", {96, 0, 90, 20}, "最优省纸");
    addButton(f, "自动拼版和手工试拼", g, {8, 206, 184, 30}, "确认，自动拼版");
}

void addPaperGroup(Form& f) {
    const char* g = "分组框4";
    addButton(f, "纸张尺寸", g, {6, 16, 64, 22}, "卷筒纸");
    addLabel(f, "利用率标签", g, {76, 19, 40, 16}, "利用率");
    addEdit(f, "纸张利用率", g, {116, 16, 56, 20}, "", true);
    addLabel(f, "百分号标签", g, {176, 19, 16, 16}, "%");
    addLabel(f, "拼后尺寸标签", g, {6, 47, 188, 16}, "拼后尺寸         x");
    addEdit(f, "拼后长", g, {58, 44, 56, 20}, "", true);
    addEdit(f, "拼后宽", g, {130, 44, 56, 20}, "", true);
    addLabel(f, "卷筒纸标签", g, {6, 73, 188, 16}, "卷筒纸           x");
    addEdit(f, "卷筒宽", g, {58, 70, 56, 20});
    addEdit(f, "卷筒长", g, {130, 70, 56, 20});
    addLabel(f, "拼数标签", g, {6, 99, 30, 16}, "拼数");
    addEdit(f, "拼后总拼数", g, {38, 96, 44, 20}, "", true);
    addLabel(f, "总拼数标签", g, {90, 99, 50, 16}, "总拼数");
    addEdit(f, "总拼数", g, {136, 96, 56, 20}, "", true);
    addButton(f, "辅助工具", g, {92, 122, 58, 22}, "辅助工具");
}

void addMethodPanel(Form& f) {
    addCaptioned(f, "拼法分组框", ControlKind::Group, "拼法画板", {0, 0, 100, 100}, "拼法");
    for (int i = 0; i < 4; ++i) {
        const std::string name = "拼法" + std::to_string(i + 1);
        addCaptioned(f, name, ControlKind::Radio, "拼法分组框", {6, 11 + 22 * i, 70, 18}, name);
    }
    addCaptioned(f, "版分组框", ControlKind::Group, "拼法画板", {0, 76, 100, 48}, "版");
    f.at("版分组框").visible = false;
    addCaptioned(f, "版1", ControlKind::Radio, "版分组框", {4, 12, 44, 16}, "版1", true);
    addCaptioned(f, "版2", ControlKind::Radio, "版分组框", {50, 12, 44, 16}, "版2");
    addCaptioned(f, "版选择框", ControlKind::CheckBox, "版分组框", {4, 30, 94, 16}, "两片接两套版");

    addLabel(f, "标签27", "自动拼版画板", {0, 4, 24, 60}, "智能\r\n省纸\r\n拼法");
    addList(f, "最终利用率列表框", "自动拼版画板", {26, 4, 52, 192});
    addLabel(f, "拼版中标签", "拼版中画板", {10, 12, 100, 16}, "拼版中……");
}

// The working panel: the other plate's results, fitting scratch fields and the search lists.
void addWorkingPanel(Form& f) {
    const char* g = "分组框1";
    addLabel(f, "拼后尺寸标签1", g, {4, 7, 160, 16}, "拼后尺寸         x");
    addEdit(f, "拼后长1", g, {56, 4, 50, 20}, "0", true);
    addEdit(f, "拼后宽1", g, {112, 4, 50, 20}, "0", true);
    addLabel(f, "卷筒纸标签1", g, {170, 7, 160, 16}, "卷筒纸           x");
    addEdit(f, "卷筒宽1", g, {222, 4, 50, 20}, "0", true);
    addEdit(f, "卷筒长1", g, {278, 4, 50, 20}, "0", true);
    addLabel(f, "总拼数标签1", g, {334, 7, 52, 16}, "总  拼  数");
    addEdit(f, "总拼数1", g, {388, 4, 50, 20}, "0", true);
    addEdit(f, "拼后总拼数1", g, {444, 4, 40, 20}, "1", true);
    addEdit(f, "编辑框3", g, {490, 4, 50, 20}, "", true);
    addEdit(f, "编辑框4", g, {546, 4, 50, 20}, "", true);
    addEdit(f, "建议机器印刷编辑框", g, {602, 4, 50, 20}, "", true);
    addEdit(f, "大于拼后面积的印刷机面积", g, {658, 4, 50, 20}, "", true);
    // Both plates side by side; kept out of view here and shown by 两版预览.
    f.add(makeControl("画板3", ControlKind::Canvas, g, {0, 0, 32, 24}));
    const char* lists[] = {"两片接列表框", "拼法列表框",   "横拼列表框",
                           "竖拼列表框",   "利用率列表框", "利用率列表框1",
                           "横拼列表框1",  "竖拼列表框1",  "拼法列表框1"};
    int x = 4;
    for (const char* name : lists) {
        addList(f, name, g, {x, 30, 66, 54});
        x += 70;
    }
}

// ---- Events ---------------------------------------------------------------------------------

bool isNumberField(const std::string& name) {
    return std::any_of(kNumberFields.begin(), kNumberFields.end(),
                       [&](const SteppedField& n) { return name == n.field; });
}
bool isCountField(const std::string& name) {
    return name == "横拼数" || name == "竖拼数";
}
bool isGapField(const std::string& name) {
    return isNumberField(name) && !isCountField(name);
}

void setNumber(MainWindow& w, const char* field, double value) {
    w.setText(field, formatNumber(value));
}

void afterCountChange(MainWindow& w) {
    reimpose(w);
    updateWorkAndTurn(w);
}

bool stepperClicked(MainWindow& w, const std::string& name) {
    for (const SteppedField& n : kNumberFields) {
        const bool plus = name == n.plus;
        if (!plus && name != n.minus) continue;
        const double value = w.number(n.field);
        if (isCountField(n.field)) {
            // A count never goes below 1.
            if (plus)
                setNumber(w, n.field, value + 1);
            else if (greater(value, 1))
                setNumber(w, n.field, std::max(value - 1, 1.0));
            afterCountChange(w);
            return true;
        }
        // Gaps and gripper stop at 0, the trim at 3; the text change re-imposes.
        const double floor = std::string_view(n.field) == "修边" ? 3 : 0;
        if (plus)
            setNumber(w, n.field, value + 1);
        else if (greaterOrEqual(value - 1, floor))
            setNumber(w, n.field, value - 1);
        return true;
    }
    return false;
}

const char* const kCountControls[] = {"横拼数", "横拼数加", "横拼数减",
                                      "竖拼数", "竖拼数加", "竖拼数减"};

void setCountsEnabled(MainWindow& w, bool enabled) {
    for (const char* name : kCountControls) w.form.at(name).enabled = enabled;
}

void twoPieceClicked(MainWindow& w) {
    w.form.at("自动拼版画板").visible = false;
    w.form.at("拼法1").checked = true;
    for (const char* name : {"拼法2", "拼法3", "拼法4"}) w.form.at(name).checked = false;
    const bool joined = w.checked("两片接");
    if (joined) {
        w.setText("横拼数", "1");
        w.setText("竖拼数", "1");
    }
    setCountsEnabled(w, !joined);
    Control& same = w.form.at("两片内容一样");
    same.enabled = joined;
    same.checked = false;
    reimpose(w);
}

// A layout of manual mode on roll paper is on screen.
bool showsRollLayoutByHand(MainWindow& w) {
    return impositionMode(w) == ImpositionMode::Manual && w.form.get("拼法画板").visible &&
           !w.text("拼后长").empty() && !w.checked("不使用卷筒纸");
}

std::string paperCaption(MainWindow& w) {
    return w.checked("不使用卷筒纸") ? "正大度" : "卷筒纸";
}

void strategyLabel(MainWindow& w) {
    w.form.at("标签27").text = w.checked("省纸拼法") ? "最优省纸拼法" : "智能省纸拼法";
}

void setStrategiesEnabled(MainWindow& w, bool enabled) {
    w.form.at("智能拼法").enabled = enabled;
    w.form.at("省纸拼法").enabled = enabled;
}

void manualClicked(MainWindow& w) {
    if (!w.checked("两片接")) setCountsEnabled(w, true);
    updateBoxView(w);
    resetResults(w);
    w.form.at("不使用卷筒纸").enabled = true;
    w.form.at("纸张尺寸").caption = paperCaption(w);
    setStrategiesEnabled(w, false);
    updateWorkAndTurn(w);
}

void byPressClicked(MainWindow& w) {
    updateBoxView(w);
    resetResults(w);
    w.form.at("拼法画板").visible = false;
    w.form.at("两版预览").visible = false;
    w.form.at("不使用卷筒纸").enabled = true;
    w.form.at("纸张尺寸").caption = paperCaption(w);
    w.form.at("自翻版选择框").enabled = true;
    setStrategiesEnabled(w, true);
    strategyLabel(w);
}

void byPaperClicked(MainWindow& w) {
    updateBoxView(w);
    resetResults(w);
    w.form.at("拼法画板").visible = false;
    w.form.at("两版预览").visible = false;
    Control& sheet = w.form.at("不使用卷筒纸");
    sheet.checked = false;
    sheet.enabled = false;
    w.form.at("纸张尺寸").caption = "自定义";
    w.form.at("卷筒宽").enabled = false;
    w.form.at("卷筒长").enabled = false;
    w.setText("卷筒宽", w.readSettingText("按纸张自动拼版", "长"));
    w.setText("卷筒长", w.readSettingText("按纸张自动拼版", "宽"));
    w.form.at("自翻版选择框").enabled = true;
    setStrategiesEnabled(w, false);
    w.form.at("标签27").text = "最优省纸拼法";
}

void paperSizeClicked(MainWindow& w) {
    const std::string caption = w.form.at("纸张尺寸").caption;
    if (caption == "自定义")
        openCustomPaperWindow(w, 155);
    else if (caption == "卷筒纸")
        openRollWidthWindow(w);
    else
        openPaperSizeWindow(w);
    clearResults(w, {"总拼数", "纸张利用率"});
}

}  // namespace

void addImpositionControls(Form& form) {
    addImpositionGroup(form);
    addPaperGroup(form);
    addMethodPanel(form);
    addWorkingPanel(form);
}

ImpositionMode impositionMode(const MainWindow& w) {
    if (w.checked("手工")) return ImpositionMode::Manual;
    if (w.checked("按印刷机")) return ImpositionMode::ByPress;
    if (w.checked("按纸张")) return ImpositionMode::ByPaper;
    return ImpositionMode::None;
}

void reimpose(MainWindow& w) {
    clearResults(w, {"拼后长", "拼后宽", "拼后总拼数", "总拼数", "纸张利用率",
                     "大于拼后面积的印刷机面积", "建议机器印刷编辑框"});
    const ImpositionMode mode = impositionMode(w);
    if (mode == ImpositionMode::Manual || mode == ImpositionMode::ByPress)
        clearResults(w, {"卷筒长", "卷筒宽"});
    if (mode != ImpositionMode::Manual) return;
    if (w.checked("拼法1"))
        layOutCheckedMethod(w);
    else if (w.checked("拼法2"))
        layOutMethod2(w);
    else if (w.checked("拼法3"))
        layOutMethod3(w);
    else if (w.checked("拼法4"))
        layOutMethod4(w);
}

void updateWorkAndTurn(MainWindow& w) {
    if (describeStyle(w.style).workAndTurn.empty()) return;
    Control& box = w.form.at("自翻版选择框");
    if (isOddCount(w.number("横拼数")) && isOddCount(w.number("竖拼数"))) {
        box.checked = false;
        box.enabled = false;
    } else {
        box.enabled = true;
    }
}

bool impositionClicked(MainWindow& w, const std::string& name) {
    if (stepperClicked(w, name)) return true;
    if (name == "改纸纹") {
        if (w.form.at("拼法画板").visible) reimpose(w);
    } else if (name == "不使用卷筒纸") {
        w.form.at("纸张尺寸").caption = paperCaption(w);
        reimpose(w);
    } else if (name == "两片接") {
        twoPieceClicked(w);
    } else if (name == "手工") {
        manualClicked(w);
    } else if (name == "按印刷机") {
        byPressClicked(w);
    } else if (name == "按纸张") {
        byPaperClicked(w);
    } else if (name == "智能拼法" || name == "省纸拼法") {
        strategyClicked(w);
    } else if (name == "纸张尺寸") {
        paperSizeClicked(w);
    } else if (name == "两版预览") {
        openPlatePreview(w);
    } else if (name == "辅助工具") {
        openToolsWindow(w);
    } else if (name == "自动拼版和手工试拼") {
        autoImpose(w);
    } else if (name == "拼法1" || name == "版1" || name == "版2") {
        layOutCheckedMethod(w);
    } else if (name == "拼法2") {
        layOutMethod2(w);
    } else if (name == "拼法3") {
        layOutMethod3(w);
    } else if (name == "拼法4") {
        layOutMethod4(w);
    } else {
        return false;
    }
    return true;
}

bool impositionSpin(MainWindow& w, const std::string& name, int delta) {
    for (const SteppedField& n : kNumberFields)
        if (name == n.field) return stepperClicked(w, delta > 0 ? n.plus : n.minus);
    return false;
}

bool impositionDoubleClicked(MainWindow& w, const std::string& name) {
    if (name == "按印刷机" || name == "透明标签1") {
        openPressRangeWindow(w);
        return true;
    }
    if (name == "按纸张") {
        openCustomPaperWindow(w, 195);
        return true;
    }
    return false;
}

bool impositionTextChanged(MainWindow& w, const std::string& name) {
    if (isPaperSizeField(name)) {
        takePaperSizeText(w, name);
        return true;
    }
    if (!isGapField(name)) return false;
    reimpose(w);
    return true;
}

bool impositionKeyReleased(MainWindow& w, const std::string& name) {
    if (isCountField(name)) {
        if (!greater(w.number(name), 0)) w.setText(name, "1");
        afterCountChange(w);
        return true;
    }
    if (name == "卷筒宽" && showsRollLayoutByHand(w)) {
        // The layout on screen is shown again on a roll of the width typed so far: 总拼数, 卷筒长,
        // the utilization and the drawing all count with it.
        w.rollWidthBeingTyped = w.text(name);
        reimpose(w);
        w.rollWidthBeingTyped.reset();
        return true;
    }
    if (isPaperSizeField(name)) {
        rateShownPaper(w);
        return true;
    }
    return false;
}

bool impositionFocusIn(MainWindow& w, const std::string& name) {
    if (name != "卷筒宽") return false;
    if (impositionMode(w) == ImpositionMode::Manual)
        w.writeSettingText("卷筒纸尺寸", "卷筒纸尺寸将被替换", w.text(name));
    return true;
}

bool impositionFocusOut(MainWindow& w, const std::string& name) {
    if (isNumberField(name)) {
        w.setText(name, formatNumber(w.number(name)));
        return true;
    }
    const ImpositionMode mode = impositionMode(w);
    const std::string& text = w.text(name);
    if (name == "卷筒宽") {
        if (mode == ImpositionMode::Manual)
            w.writeSettingText("卷筒纸尺寸", "卷筒纸尺寸临时", text);
        else if (mode == ImpositionMode::ByPaper)
            w.writeSettingText("按纸张自动拼版", "长", text);
        return true;
    }
    if (name == "卷筒长") {
        if (mode == ImpositionMode::ByPaper) w.writeSettingText("按纸张自动拼版", "宽", text);
        return true;
    }
    return false;
}

std::optional<KeyVerdict> impositionFilterKey(MainWindow&, const std::string& name, char32_t ch) {
    if (!isNumberField(name) && name != "卷筒宽" && name != "卷筒长") return std::nullopt;
    const bool digit = ch >= U'0' && ch <= U'9';
    return digit || ch == kBackspace ? KeyVerdict::Accept : KeyVerdict::Reject;
}

}  // namespace tessavir
