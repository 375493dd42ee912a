#include "core/shell/main_window_controls.h"

#include <string>

#include "core/box/box_style.h"
#include "core/form/control_builders.h"

namespace tessavir {
namespace {

constexpr int kSidePanelLeft = 638;

}  // namespace

void addFrameControls(Form& f) {
    f.add(makeControl("画板1", ControlKind::Canvas, "", {10, 10, 720, 720}));
    f.add(makeControl("画板", ControlKind::Canvas, "画板1", {100, 100, 520, 520}));
    addLabel(f, "透明标签1", "画板1", {21, 669, 680, 48}, "");
    f.add(makeControl("分组框1", ControlKind::Panel, "", {22, 640, 712, 88}));
    // The method and result panels stand over the frame's right edge, wide enough for their
    // captions ("两片接两套版") and right of them only the window's margin.
    f.add(makeControl("拼法画板", ControlKind::Panel, "", {kSidePanelLeft, 326, 100, 104}));
    f.add(makeControl("自动拼版画板", ControlKind::Panel, "", {kSidePanelLeft, 477, 80, 200}));
    f.add(makeControl("拼版中画板", ControlKind::Panel, "", {390, 355, 120, 40}));
    f.at("拼法画板").visible = false;
    f.at("自动拼版画板").visible = false;
    f.at("拼版中画板").visible = false;
    addCaptioned(f, "分组框3", ControlKind::Group, "", {740, 290, 200, 256}, "拼版");
    addCaptioned(f, "分组框4", ControlKind::Group, "", {740, 546, 200, 151}, "纸张");
    addButton(f, "关于", "分组框4", {6, 122, 42, 22}, "关于");
    addButton(f, "帮助", "分组框4", {49, 122, 42, 22}, "帮助");
    addButton(f, "返回报价", "分组框4", {151, 122, 42, 22}, "返回报价");
}

void addBoxGroupControls(Form& f) {
    addLabel(f, "提示标签", "", {740, 22, 200, 16}, "请按左边图形标注，输入整数尺寸。");
    Control menu = makeControl("卷帘式菜单1", ControlKind::Menu, "", {740, 42, 200, 25});
    menu.caption = "盒  型";
    for (int i = 0; i < kStyleCount; ++i) menu.items.push_back(styleMenuText(styleFromIndex(i)));
    f.add(menu);
    addButton(f, "盒型按钮1", "", {740, 42, 200, 25}, "盒  型");

    addCaptioned(f, "分组框2", ControlKind::Group, "", {740, 70, 200, 220}, "盒型尺寸");

    // Two columns of four rows; each field has its caption on the left and its steppers on the
    // right, the + button 12 pixels left of the − button.
    const SteppedField rows[8] = {
        {"长", "盒长标签", "盒长", "150", "按钮2", "按钮3"},
        {"宽", "盒宽标签", "盒宽", "120", "按钮10", "按钮11"},
        {"高", "盒高标签", "盒高", "120", "按钮8", "按钮9"},
        {"插舌", "插舌标签", "插舌", "15", "按钮4", "按钮5"},
        {"内舌", "内舌标签", "内舌", "40", "按钮14", "按钮15"},
        {"粘位", "粘位标签", "粘位", "15", "按钮12", "按钮13"},
        {"锁舌", "锁舌标签", "锁舌", "0", nullptr, nullptr},
        {"底高", "底高标签", "底高", "75", "按钮6", "按钮7"},
    };
    for (int i = 0; i < 8; ++i) {
        const int column = i / 4, row = i % 4;
        const int x = 6 + column * 98, y = 22 + row * 28;
        addLabel(f, rows[i].label, "分组框2", {x, y + 3, 28, 16}, rows[i].caption);
        addEdit(f, rows[i].field, "分组框2", {x + 30, y, 40, 22}, rows[i].text);
        if (rows[i].plus) {
            addStepper(f, rows[i].plus, "分组框2", {x + 72, y + 4, 8, 14}, ".", "加5");
            addStepper(f, rows[i].minus, "分组框2", {x + 84, y + 4, 8, 14}, ".", "减5");
        } else {
            addButton(f, "有无锁舌按钮", "分组框2", {x + 72, y + 1, 20, 20}, "有");
        }
    }
    // The "x" of the caption falls between the two fields, which lie over its blanks.
    addLabel(f, "展开尺寸标签", "分组框2", {6, 143, 188, 16}, "展开尺寸           x");
    addEdit(f, "展开长", "分组框2", {56, 140, 66, 22}, "");
    addEdit(f, "展开宽", "分组框2", {142, 140, 52, 22}, "");
    f.at("展开长").spinner = true;
    f.at("展开宽").spinner = true;
    addLabel(f, "单位标签", "分组框2", {6, 176, 80, 16}, "单位:mm");
}

}  // namespace tessavir
