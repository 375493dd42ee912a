#include "core/refdata/custom_paper_window.h"

#include <utility>

#include "core/common/numbers.h"
#include "core/form/control_builders.h"
#include "core/form/field_rules.h"
#include "core/refdata/paper_size_window.h"
#include "core/store/reference_data.h"
#include "core/store/settings_store.h"

namespace tessavir {
namespace {

bool isSizeField(const std::string& name) {
    return name == "自定义长" || name == "自定义宽";
}

const char* missingSide(const std::string& length, const std::string& width) {
    const bool noLength = !greater(toNumber(length), 0), noWidth = !greater(toNumber(width), 0);
    if (noLength && noWidth) return "请输入自定义纸张的长和宽";
    if (noLength) return "请输入自定义纸张的长";
    if (noWidth) return "请输入自定义纸张的宽";
    return nullptr;
}

}  // namespace

CustomPaperWindow::CustomPaperWindow(Platform& platform, SettingsStore& settings)
    : WindowModel(platform), settings_(settings) {
    form.name = "CustomPaperWindow";
    form.title = "自定义拼版纸张";
    form.width = kCustomPaperWindowWidth;
    form.height = kCustomPaperWindowHeight;
    // The two fields sit in the gaps of the caption (in the window font, CJK characters 12
    // pixels wide, blanks and Latin letters 7).
    addLabel(form, "自定义纸张标签", "", {10, 15, 250, 16}, "自定义拼版纸张：        x        mm");
    addEdit(form, "自定义长", "", {108, 12, 52, 21});
    addEdit(form, "自定义宽", "", {171, 12, 52, 21});
    addButton(form, "参考正大纸", "", {10, 46, 96, 24}, "正大度纸");
    addButton(form, "自定义尺寸确定", "", {274, 46, 96, 24}, "确认，关闭");
    setText("自定义长", settings_.read(kCustomPaperSection, "长"));
    setText("自定义宽", settings_.read(kCustomPaperSection, "宽"));
}

void CustomPaperWindow::receiveCut(const CutSize& cut) {
    setText("自定义长", cut.length);
    setText("自定义宽", cut.width);
}

void CustomPaperWindow::clicked(const std::string& name) {
    if (name == "参考正大纸") {
        PaperSizeWindow papers(platform_, settings_, this);
        platform_.runModal(papers);
    } else if (name == "自定义尺寸确定") {
        std::string length = form.get("自定义长").text, width = form.get("自定义宽").text;
        // A side that is empty or 0 makes no paper: the window stays open and nothing is stored.
        if (const char* missing = missingSide(length, width)) {
            platform_.showMessage("提示", missing, MessageIcon::Information);
            return;
        }
        if (greater(toNumber(width), toNumber(length))) {
            std::swap(length, width);
            setText("自定义长", length);
            setText("自定义宽", width);
        }
        settings_.writeAll(kCustomPaperSection, {{"长", length}, {"宽", width}});
        confirmed = true;
        closed = true;
    }
}

void CustomPaperWindow::focusOut(const std::string& name) {
    if (isSizeField(name)) setText(name, numberText(form.get(name).text));
}

KeyVerdict CustomPaperWindow::filterKey(const std::string& name, char32_t ch) {
    return isSizeField(name) ? digitKey(ch) : KeyVerdict::Accept;
}

}  // namespace tessavir
