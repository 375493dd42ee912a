#include "core/shell/main_window.h"

#include <algorithm>
#include <utility>

#include "core/common/numbers.h"
#include "core/shell/auto_impose.h"
#include "core/shell/comparison_table.h"
#include "core/shell/dimension_fields.h"
#include "core/shell/imposition_events.h"
#include "core/shell/input_tips.h"
#include "core/shell/main_window_control_names.h"
#include "core/shell/main_window_controls.h"
#include "core/shell/reference_windows.h"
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
    form.initialFocus = main_ctl::长;
    // Enter, after a size is typed, does what the main button does at that moment; Escape
    // leaves the main window open.
    keys.defaultButton = main_ctl::自动拼版和手工试拼;
    addFrameControls(form);
    addBoxGroupControls(form);
    addImpositionControls(form);
    describeMainWindowInputs(form);
    areaCanvas.setGeometry(10, 10, 720, 720);
    areaCanvas.setBackground(kWindowBackground);
    // Shapes on the drawing area are outlines: the paper outline, drawn last, must not hide the
    // press ranges inside it.
    areaCanvas.setBrush(kNoBrush);
    sheetCanvas.setGeometry(100, 100, 520, 520);
    addReactions();
}

void MainWindow::initialise() {
    // The working fields stay out of view for the whole run.
    form.at(main_ctl::分组框1).geometry.left = -1500;
    // Never above the screen's top: a title bar out of reach cannot be moved back.
    const int screenHeight = platform().screenSize().height;
    form.top = screenHeight == 768 ? 0 : std::max(0, (screenHeight - 740) / 2);
    form.at(main_ctl::返回报价).caption = "退出";
    applyStyleSelection(*this, BoxStyle::TuckTopLockBottom);
    if (!nearlyEqual(toNumber(readSettingText(kUsageSection, kUsageKey)), 2)) return;
    const std::pair<ControlName, const char*> tips[] = {
        {main_ctl::按印刷机, "双击打开印刷机尺寸设置窗口"},
        {main_ctl::按纸张, "双击打开拼版纸张设置窗口"},
        {main_ctl::横间距, "拼版物件成品间横向间距"},
        {main_ctl::竖间距, "拼版物件成品间纵向间距"},
        {main_ctl::咬口, "印刷机咬口尺寸"},
        {main_ctl::修边, "拼版后成品边与纸张边的尺寸"},
    };
    for (const auto& [name, tip] : tips)
        if (Control* c = form.find(name)) c->tooltip = tip;
}

double MainWindow::numberOf(const std::string& text) {
    return toNumber(text);
}

BoxDimensions MainWindow::dimensions() const {
    BoxDimensions d;
    d.length = number(main_ctl::长);
    d.width = number(main_ctl::宽);
    d.height = number(main_ctl::高);
    d.tuck = number(main_ctl::插舌);
    d.inner = number(main_ctl::内舌);
    d.glue = number(main_ctl::粘位);
    d.lock = number(main_ctl::锁舌);
    d.bottom = number(main_ctl::底高);
    d.unfoldedLength = number(main_ctl::展开长);
    d.unfoldedWidth = number(main_ctl::展开宽);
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

void MainWindow::addReactions() {
    addDimensionReactions(*this);
    addImpositionReactions(*this);
    for (ControlName menu : {main_ctl::盒型按钮1, main_ctl::卷帘式菜单1}) {
        on(menu).click = [this] { toggleStyleMenu(*this); };
        on(menu).keyReleased = [this] { styleMenuKeyUsed(*this); };
    }
    on(main_ctl::卷帘式菜单1).chooseItem = [this](int index) {
        if (index < 0 || index >= kStyleCount) return;
        // The menu reports a change of its item before the choice is handled; the results of
        // the old style must not stay beside the new style's flat.
        if (index != form.at(main_ctl::卷帘式菜单1).selected) menuNotified();
        applyStyleSelection(*this, styleFromIndex(index));
    };
    on(main_ctl::最终利用率列表框).chooseItem = [this](int index) {
        selectItem(main_ctl::最终利用率列表框, index);
        if (form.get(main_ctl::最终利用率列表框).selected == index) applyChosenLayout(*this, index);
        showComparison(*this);
    };
    addComparisonReactions(*this);
    on(main_ctl::返回报价).click = [this] { closed = true; };
    on(main_ctl::关于).click = [this] { showAbout(*this); };
    on(main_ctl::帮助).click = [this] { showHelp(*this); };
}

void MainWindow::timerTick(const std::string& name) {
    if (name == main_ctl::时钟1.text) styleMenuTimerTick(*this);
}

void MainWindow::menuNotified() {
    resetResults(*this);
}

Canvas* MainWindow::canvas(const std::string& name) {
    const std::pair<ControlName, Canvas*> canvases[] = {{main_ctl::画板1, &areaCanvas},
                                                        {main_ctl::画板, &sheetCanvas},
                                                        {main_ctl::画板3, &plateCanvas}};
    for (const auto& [control, canvas] : canvases)
        if (name == control.text) return canvas;
    return nullptr;
}

}  // namespace tessavir
