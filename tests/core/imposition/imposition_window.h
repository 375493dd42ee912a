#pragma once
// The main window with the shipped settings, driven through its events as a user would.

#include <gtest/gtest.h>

#include <string>

#include "../support/fake_platform.h"
#include "core/shell/main_window.h"
#include "core/shell/program_files.h"
#include "core/shell/settings_store.h"
#include "core/shell/window_model.h"

namespace tessavir::testing {

struct ImpositionWindow : ::testing::Test {
    TempDir dir;
    FakePlatform platform;
    MainWindow window{platform, ProgramFiles{dir.path}};

    void SetUp() override {
        prepareProgramFiles(window.files);
        window.initialise();
    }

    std::string text(const std::string& name) { return window.form.at(name).text; }
    const Control& control(const std::string& name) { return window.form.at(name); }
    void click(const std::string& name) { clickControl(window, name); }
    void choose(int style) { window.itemChosen("卷帘式菜单1", style); }
    // As a paste: focus, whole text replaced, key released, focus lost.
    void set(const std::string& name, const std::string& value) {
        window.focusIn(name);
        window.setText(name, value);
        window.keyReleased(name);
        window.focusOut(name);
    }
    void type(const std::string& name, const std::u32string& keys) {
        window.focusIn(name);
        for (char32_t ch : keys) typeKey(window, name, ch);
        window.focusOut(name);
    }
    std::string setting(const std::string& section, const std::string& key) {
        return readSetting(window.files.settingsPath(), section, key, "");
    }
    // Manual mode, a style, the counts, and the trial button.
    void manualTrial(int style, const std::string& across, const std::string& down) {
        click("手工");
        choose(style);
        set("横拼数", across);
        set("竖拼数", down);
        click("自动拼版和手工试拼");
    }
    std::size_t countOps(OpKind kind) const {
        std::size_t n = 0;
        for (const CanvasOp& op : window.sheetCanvas.ops()) n += op.kind == kind;
        return n;
    }
};

}  // namespace tessavir::testing
