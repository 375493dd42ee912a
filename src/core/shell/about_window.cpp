#include "core/shell/about_window.h"

#include "core/form/control_builders.h"

namespace tessavir {

const char* programVersion() {
    return TESSAVIR_VERSION;
}

AboutWindow::AboutWindow(Platform& platform) : WindowModel(platform) {
    form.name = "AboutWindow";
    form.title = "关于 Tessavir";
    form.width = 420;
    form.height = 300;
    form.add(makeControl("图片", ControlKind::Canvas, "", {0, 0, 420, 120}));
    addEdit(form, "说明", "", {10, 130, 400, 160},
            std::string("Tessavir 印刷报价助手　版本 ") + programVersion() +
                "\r\n"
                "为纸盒、手提袋和卡牌的报价人员计算展开尺寸、绘制刀版图，"
                "按印刷机或纸张自动拼版，并给出纸张开度、卷筒纸尺寸、纸张利用率和合适的印刷机。\r\n"
                "单击任意处关闭本窗口。",
            /*readOnly=*/true);
}

void AboutWindow::clicked(const std::string& name) {
    if (name == "图片" || name == "说明" || name.empty()) closed = true;
}

}  // namespace tessavir
