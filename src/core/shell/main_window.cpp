#include "core/shell/main_window.h"

#include <algorithm>
#include <utility>

#include "core/common/numbers.h"
#include "core/shell/about_window.h"
#include "core/shell/auto_impose.h"
#include "core/shell/dimension_fields.h"
#include "core/shell/imposition_events.h"
#include "core/shell/main_window_controls.h"
#include "core/shell/results.h"
#include "core/shell/style_selection.h"

namespace tessavir {

MainWindow::MainWindow(Platform& platform, ProgramFiles programFiles)
    : WindowModel(platform), files(std::move(programFiles)), settings(files.settingsPath()) {
    form.name = "MainWindow";
    form.title = "Tessavir";
    form.width = 960;
    form.height = 740;
    // Typing works at once: the box's length is what a quotation starts with.
    form.initialFocus = "长";
    addFrameControls(form);
    addBoxGroupControls(form);
    addImpositionControls(form);
    areaCanvas.setGeometry(10, 10, 720, 720);
    areaCanvas.setBackground(kWindowBackground);
    // Shapes on the drawing area are outlines: the paper outline, drawn last, must not hide the
    // press ranges inside it.
    areaCanvas.setBrush(kNoBrush);
    sheetCanvas.setGeometry(100, 100, 520, 520);
}

void MainWindow::initialise() {
    // The working fields stay out of view for the whole run.
    form.at("分组框1").geometry.left = -1500;
    // Never above the screen's top: a title bar out of reach cannot be moved back.
    const int screenHeight = platform().screenSize().height;
    form.top = screenHeight == 768 ? 0 : std::max(0, (screenHeight - 740) / 2);
    form.at("返回报价").caption = "退出";
    applyStyleSelection(*this, BoxStyle::TuckTopLockBottom);
    if (!nearlyEqual(toNumber(readSettingText("使用说明", "使用说明")), 2)) return;
    const std::pair<const char*, const char*> tips[] = {
        {"按印刷机", "双击打开印刷机尺寸设置窗口"},
        {"按纸张", "双击打开拼版纸张设置窗口"},
        {"横间距", "拼版物件成品间横向间距"},
        {"竖间距", "拼版物件成品间纵向间距"},
        {"咬口", "印刷机咬口尺寸"},
        {"修边", "拼版后成品边与纸张边的尺寸"},
    };
    for (const auto& [name, tip] : tips)
        if (Control* c = form.find(name)) c->tooltip = tip;
}

double MainWindow::numberOf(const std::string& text) {
    return toNumber(text);
}

BoxDimensions MainWindow::dimensions() const {
    BoxDimensions d;
    d.length = number("长");
    d.width = number("宽");
    d.height = number("高");
    d.tuck = number("插舌");
    d.inner = number("内舌");
    d.glue = number("粘位");
    d.lock = number("锁舌");
    d.bottom = number("底高");
    d.unfoldedLength = number("展开长");
    d.unfoldedWidth = number("展开宽");
    return d;
}

std::string MainWindow::readSettingText(const std::string& section, const std::string& key) {
    return settings.read(section, key);
}

void MainWindow::writeSettingText(const std::string& section, const std::string& key,
                                  const std::string& value) {
    settings.write(section, key, value);
}

const ReferenceData& MainWindow::referenceData() {
    const std::uint64_t version = settings.version();
    if (!referenceLoaded_ || version != referenceVersion_) {
        reference_ = loadReferenceData(settings);
        referenceVersion_ = version;
        referenceLoaded_ = true;
    }
    return reference_;
}

void MainWindow::clicked(const std::string& name) {
    if (dimensionClicked(*this, name)) return;
    if (name == "盒型按钮1" || name == "卷帘式菜单1") {
        toggleStyleMenu(*this);
        return;
    }
    if (name == "返回报价") {
        closed = true;
        return;
    }
    if (name == "关于") {
        AboutWindow about(platform());
        platform().runModal(about);
        return;
    }
    if (name == "帮助") {
        if (!platform().openDocument(files.helpPath()))
            platform().showMessage("提示", "无法打开帮助文件：" + files.helpPath(),
                                   MessageIcon::Information);
        return;
    }
    impositionClicked(*this, name);
}

void MainWindow::doubleClicked(const std::string& name) {
    impositionDoubleClicked(*this, name);
}

void MainWindow::textChanged(const std::string& name) {
    if (dimensionTextChanged(*this, name)) return;
    impositionTextChanged(*this, name);
}

void MainWindow::keyReleased(const std::string& name) {
    if (name == "卷帘式菜单1" || name == "盒型按钮1") {
        styleMenuKeyUsed(*this);
        return;
    }
    if (dimensionKeyReleased(*this, name)) return;
    impositionKeyReleased(*this, name);
}

void MainWindow::focusIn(const std::string& name) {
    WindowModel::focusIn(name);
    impositionFocusIn(*this, name);
}

void MainWindow::focusOut(const std::string& name) {
    if (dimensionFocusOut(*this, name)) return;
    impositionFocusOut(*this, name);
}

KeyVerdict MainWindow::filterKey(const std::string& name, char32_t ch) {
    if (auto verdict = dimensionFilterKey(*this, name, ch)) return *verdict;
    if (auto verdict = impositionFilterKey(*this, name, ch)) return *verdict;
    return KeyVerdict::Accept;
}

void MainWindow::itemChosen(const std::string& name, int index) {
    if (name == "卷帘式菜单1") {
        if (index < 0 || index >= kStyleCount) return;
        // The menu reports a change of its item before the choice is handled; the results of
        // the old style must not stay beside the new style's flat.
        if (index != form.at(name).selected) menuNotified();
        applyStyleSelection(*this, styleFromIndex(index));
        return;
    }
    WindowModel::itemChosen(name, index);
    if (name == "最终利用率列表框" && form.get(name).selected == index)
        applyChosenLayout(*this, index);
}

void MainWindow::spin(const std::string& name, int delta) {
    if (dimensionSpin(*this, name, delta)) return;
    impositionSpin(*this, name, delta);
}

void MainWindow::timerTick(const std::string& name) {
    if (name == "时钟1") styleMenuTimerTick(*this);
}

void MainWindow::menuNotified() {
    resetResults(*this);
}

Canvas* MainWindow::canvas(const std::string& name) {
    if (name == "画板1") return &areaCanvas;
    if (name == "画板") return &sheetCanvas;
    if (name == "画板3") return &plateCanvas;
    return nullptr;
}

}  // namespace tessavir
