#include "core/shell/main_window_controls.h"

#include <string>

#include "core/box/box_style.h"
#include "core/form/control_builders.h"
#include "core/shell/candidate_comparison.h"
#include "core/shell/main_window_control_names.h"

namespace tessavir {
namespace {

constexpr int kSidePanelLeft = 638;

}  // namespace

void addFrameControls(Form& f) {
    f.add(makeControl(main_ctl::画板1, ControlKind::Canvas, "", {10, 10, 720, 720}));
    f.add(makeControl(main_ctl::画板, ControlKind::Canvas, main_ctl::画板1, {100, 100, 520, 520}));
    addLabel(f, main_ctl::透明标签1, main_ctl::画板1, {21, 669, 680, 48}, "");
    f.add(makeControl(main_ctl::分组框1, ControlKind::Panel, "", {22, 640, 712, 88}));
    // The method and result panels stand over the frame's right edge, wide enough for their
    // captions ("两片接两套版") and right of them only the window's margin.
    f.add(makeControl(main_ctl::拼法画板, ControlKind::Panel, "", {kSidePanelLeft, 326, 100, 104}));
    f.add(makeControl(main_ctl::自动拼版画板, ControlKind::Panel, "",
                      {kSidePanelLeft, 477, 80, 226}));
    f.add(makeControl(main_ctl::拼版中画板, ControlKind::Panel, "", {390, 355, 120, 40}));
    // The main window holds the comparison of the last search, so that it is read and chosen
    // from where the search leaves it; the desktop shows it in the 方案对比 window, wide enough
    // for its eleven columns, so here it takes no room.
    Control comparison = makeControl(main_ctl::方案对比, ControlKind::Table, "", {0, 0, 0, 0});
    comparison.columns.assign(kComparisonColumns.begin(), kComparisonColumns.end());
    comparison.tabStop = false;
    f.add(comparison);
    f.at(main_ctl::拼法画板).visible = false;
    f.at(main_ctl::自动拼版画板).visible = false;
    f.at(main_ctl::拼版中画板).visible = false;
    addCaptioned(f, main_ctl::分组框3, ControlKind::Group, "", {740, 290, 200, 256}, "拼版");
    addCaptioned(f, main_ctl::分组框4, ControlKind::Group, "", {740, 546, 200, 151}, "纸张");
    addButton(f, main_ctl::关于, main_ctl::分组框4, {6, 122, 42, 22}, "关于");
    addButton(f, main_ctl::帮助, main_ctl::分组框4, {49, 122, 42, 22}, "帮助");
    addButton(f, main_ctl::返回报价, main_ctl::分组框4, {151, 122, 42, 22}, "返回报价");
}

void addBoxGroupControls(Form& f) {
    addLabel(f, main_ctl::提示标签, "", {740, 22, 200, 16}, "请按左边图形标注，输入整数尺寸。");
    Control menu = makeControl(main_ctl::卷帘式菜单1, ControlKind::Menu, "", {740, 42, 200, 25});
    menu.caption = "盒  型";
    for (int i = 0; i < kStyleCount; ++i) menu.items.push_back(styleMenuText(styleFromIndex(i)));
    f.add(menu);
    addButton(f, main_ctl::盒型按钮1, "", {740, 42, 200, 25}, "盒  型");

    addCaptioned(f, main_ctl::分组框2, ControlKind::Group, "", {740, 70, 200, 220}, "盒型尺寸");

    // Two columns of four rows; each field has its caption on the left and its steppers on the
    // right, the + button 12 pixels left of the − button.
    const SteppedField rows[8] = {
        {main_ctl::长, main_ctl::盒长标签, "盒长", "150", main_ctl::按钮2, main_ctl::按钮3},
        {main_ctl::宽, main_ctl::盒宽标签, "盒宽", "120", main_ctl::按钮10, main_ctl::按钮11},
        {main_ctl::高, main_ctl::盒高标签, "盒高", "120", main_ctl::按钮8, main_ctl::按钮9},
        {main_ctl::插舌, main_ctl::插舌标签, "插舌", "15", main_ctl::按钮4, main_ctl::按钮5},
        {main_ctl::内舌, main_ctl::内舌标签, "内舌", "40", main_ctl::按钮14, main_ctl::按钮15},
        {main_ctl::粘位, main_ctl::粘位标签, "粘位", "15", main_ctl::按钮12, main_ctl::按钮13},
        {main_ctl::锁舌, main_ctl::锁舌标签, "锁舌", "0", {}, {}},
        {main_ctl::底高, main_ctl::底高标签, "底高", "75", main_ctl::按钮6, main_ctl::按钮7},
    };
    for (int i = 0; i < 8; ++i) {
        const int column = i / 4, row = i % 4;
        const int x = 6 + column * 98, y = 22 + row * 28;
        addLabel(f, rows[i].label, main_ctl::分组框2, {x, y + 3, 28, 16}, rows[i].caption);
        addEdit(f, rows[i].field, main_ctl::分组框2, {x + 30, y, 40, 22}, rows[i].text);
        if (!rows[i].plus.text.empty()) {
            addStepper(f, rows[i].plus, main_ctl::分组框2, {x + 72, y + 4, 8, 14}, ".", "加5");
            addStepper(f, rows[i].minus, main_ctl::分组框2, {x + 84, y + 4, 8, 14}, ".", "减5");
        } else {
            addButton(f, main_ctl::有无锁舌按钮, main_ctl::分组框2, {x + 72, y + 1, 20, 20}, "有");
        }
    }
    // The "x" of the caption falls between the two fields, which lie over its blanks.
    addLabel(f, main_ctl::展开尺寸标签, main_ctl::分组框2, {6, 143, 188, 16},
             "展开尺寸           x");
    addEdit(f, main_ctl::展开长, main_ctl::分组框2, {56, 140, 66, 22}, "");
    addEdit(f, main_ctl::展开宽, main_ctl::分组框2, {142, 140, 52, 22}, "");
    f.at(main_ctl::展开长).spinner = true;
    f.at(main_ctl::展开宽).spinner = true;
    addLabel(f, main_ctl::单位标签, main_ctl::分组框2, {6, 176, 80, 16}, "单位:mm");
    // Tab goes the way a size is read out: the box first, then its flaps, not row by row.
    f.tabSequence.assign(main_ctl::kBoxFields.begin(), main_ctl::kBoxFields.end());
}

}  // namespace tessavir
