#include "core/shell/about_window.h"

#include "core/form/control_builders.h"
#include "core/shell/about_controls.h"

namespace tessavir {

const char* programVersion() {
    return TESSAVIR_VERSION;
}

AboutWindow::AboutWindow(Platform& platform) : WindowModel(platform) {
    form.name = "AboutWindow";
    form.title = "关于 Tessavir";
    form.width = 420;
    form.height = 300;
    // Nothing to confirm: Enter and Escape close it, as a click does.
    keys = {.enterCloses = true, .escapeCloses = true};
    form.add(makeControl(about_ctl::图片, ControlKind::Canvas, "", {0, 0, 420, 120}));
    addEdit(form, about_ctl::说明, "", {10, 130, 400, 160},
            std::string("Tessavir 印刷报价助手　版本 ") + programVersion() +
                "\r\n"
                "为纸盒、手提袋和卡牌的报价人员计算展开尺寸、绘制刀版图，"
                "按印刷机或纸张自动拼版，并给出纸张开度、卷筒纸尺寸、纸张利用率和合适的印刷机。\r\n"
                "单击任意处关闭本窗口。",
            /*readOnly=*/true);
    on(about_ctl::图片).click = [this] { closed = true; };
    on(about_ctl::说明).click = [this] { closed = true; };
}

void AboutWindow::clicked(const std::string& name) {
    // A click on the window itself closes it as well.
    if (name.empty()) closed = true;
    WindowModel::clicked(name);
}

}  // namespace tessavir
