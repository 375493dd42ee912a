#include "core/refdata/roll_width_window.h"

#include "core/common/numbers.h"
#include "core/form/control_builders.h"
#include "core/form/field_rules.h"
#include "core/store/reference_data.h"
#include "core/store/settings_store.h"

namespace tessavir {
namespace {

constexpr const char* kMinimumCutSection = "卷筒纸";
constexpr const char* kMinimumCutKey = "卷筒纸最短长度";

}  // namespace

RollWidthWindow::RollWidthWindow(Platform& platform, SettingsStore& settings)
    : WindowModel(platform), settings_(settings) {
    form.name = "RollWidthWindow";
    form.title = "卷筒纸宽度";
    form.width = 380;
    form.height = 190;
    addLabel(form, "说明标签", "", {10, 8, 360, 34},
             "请将卷筒纸宽度输入下面空白处，宽度之间以“,”(半角逗号)分隔。");
    addEdit(form, "卷筒纸尺寸", "", {10, 44, 360, 76});
    form.at("卷筒纸尺寸").multiLine = true;
    addLabel(form, "单位标签", "", {316, 124, 54, 16}, "单位：mm");
    addCaptioned(form, "最短长度", ControlKind::CheckBox, "", {10, 124, 280, 20},
                 "卷筒纸最少分割长度是500mm 。");
    addButton(form, "卷筒纸确定", "", {274, 156, 96, 24}, "确认，关闭");

    SettingsStore::Batch batch(settings_);
    setText("卷筒纸尺寸", settings_.read(kRollWidthSection, kRollWidthKey));
    // An absent or empty flag reads as 0, which applies the minimum.
    form.at("最短长度").checked =
        !nearlyEqual(toNumber(settings_.read(kMinimumCutSection, kMinimumCutKey)), 1);
}

void RollWidthWindow::clicked(const std::string& name) {
    if (name != "卷筒纸确定") return;
    settings_.write(kRollWidthSection, kRollWidthKey, form.get("卷筒纸尺寸").text);
    settings_.write(kMinimumCutSection, kMinimumCutKey, form.get("最短长度").checked ? "0" : "1");
    closed = true;
}

void RollWidthWindow::focusIn(const std::string& name) {
    // The list keeps its caret where it was: widths are added to it, not typed over it.
    Control& c = form.at(name);
    c.selectionStart = c.text.size();
    c.selectionLength = 0;
}

KeyVerdict RollWidthWindow::filterKey(const std::string& name, char32_t ch) {
    if (name != "卷筒纸尺寸") return KeyVerdict::Accept;
    return ch == U',' ? KeyVerdict::Accept : digitKey(ch);
}

}  // namespace tessavir
