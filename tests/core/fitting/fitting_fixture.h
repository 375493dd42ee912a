#pragma once
// A main window for the fitting computations: a temporary program directory whose settings hold
// the shipped press ranges, roll widths and cut table, and every control the fits read.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "../support/fake_platform.h"
#include "core/shell/main_window.h"
#include "core/shell/settings_store.h"

namespace tessavir::testing {

struct SettingEntry {
    std::string section, key, value;
};

// The shipped values the fits read.
inline std::vector<SettingEntry> shippedFittingSettings() {
    std::vector<SettingEntry> s = {
        {"计价模式", "计价", "精确"},
        {"计价模式", "改变结构", "允许"},
        {"印刷尺寸范围", "四开机最大长", "740"},
        {"印刷尺寸范围", "四开机最大宽", "520"},
        {"印刷尺寸范围", "四开机最小长", "300"},
        {"印刷尺寸范围", "四开机最小宽", "200"},
        {"印刷尺寸范围", "对开机最大长", "1040"},
        {"印刷尺寸范围", "对开机最大宽", "720"},
        {"印刷尺寸范围", "对开机最小长", "400"},
        {"印刷尺寸范围", "对开机最小宽", "300"},
        {"印刷尺寸范围", "全开机最大长", "1580"},
        {"印刷尺寸范围", "全开机最大宽", "960"},
        {"印刷尺寸范围", "全开机最小长", "600"},
        {"印刷尺寸范围", "全开机最小宽", "500"},
        {"印刷尺寸范围", "自定义1", "自定A机"},
        {"印刷尺寸范围", "自定义2", "自定B机"},
        {"印刷尺寸范围", "四开选中", "0"},
        {"印刷尺寸范围", "对开选中", "0"},
        {"印刷尺寸范围", "全开选中", "1"},
        {"印刷尺寸范围", "自定1选中", "1"},
        {"印刷尺寸范围", "自定2选中", "1"},
        {"印刷尺寸范围", "自动拼版", "00"},
        {"按纸张自动拼版", "长", "960"},
        {"按纸张自动拼版", "宽", "630"},
        {"卷筒纸尺寸", "卷筒纸尺寸", "890,787,889,1194,1092,661,1575,880,1230,1562"},
        {"卷筒纸", "卷筒纸最短长度", "0"},
    };
    const std::pair<int, std::pair<int, int>> cuts[] = {
        {95, {1087, 782}}, {94, {782, 543}}, {91, {782, 362}}, {90, {696, 391}}, {88, {543, 391}},
        {85, {420, 362}},  {82, {391, 362}}, {81, {543, 260}}, {79, {391, 271}}, {76, {1189, 884}},
        {75, {884, 594}},  {72, {884, 396}}, {71, {747, 442}}, {69, {594, 442}}, {68, {884, 297}},
        {66, {488, 396}},  {63, {442, 396}}, {62, {594, 294}}, {60, {442, 297}}, {57, {-5, -5}},
        {38, {-5, -5}},    {19, {-5, -5}},
    };
    for (const auto& [slot, size] : cuts)
        s.push_back({"长", std::to_string(slot), std::to_string(size.first)});
    for (const auto& [slot, size] : cuts)
        s.push_back({"宽", std::to_string(slot), std::to_string(size.second)});
    return s;
}

// The settings file written in one go, in the stored format (hex-coded names and values).
inline void writeSettingsFile(const std::string& path, const std::vector<SettingEntry>& entries) {
    std::string text;
    std::string section;
    for (const SettingEntry& e : entries) {
        if (e.section != section) {
            section = e.section;
            text += "[" + hexEncodeText(section) + "]\r\n";
        }
        text += hexEncodeText(e.key) + "=" + hexEncodeText(e.value) + "\r\n";
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

struct FittingWindow : ::testing::Test {
    TempDir dir;
    FakePlatform platform;
    MainWindow window{platform, ProgramFiles{dir.path}};

    void SetUp() override {
        writeSettingsFile(window.files.settingsPath(), shippedFittingSettings());
        window.initialise();
        ensureControls();
        // The window's start: mode by press, roll paper, nothing else selected.
        for (const char* radio :
             {"手工", "按纸张", "拼法1", "拼法2", "拼法3", "拼法4", "版1", "版2"})
            check(radio, false);
        check("按印刷机", true);
        for (const char* box : {"不使用卷筒纸", "改纸纹", "两片接", "自翻版选择框"})
            check(box, false);
        set("咬口", "12");
        set("修边", "8");
        set("横拼数", "1");
        set("竖拼数", "1");
    }

    // Every control the fits read or write must be a real record on the form.
    void ensureControls() {
        auto add = [&](const char* name, ControlKind kind) {
            if (window.form.find(name)) return;
            Control c;
            c.name = name;
            c.kind = kind;
            window.form.add(c);
        };
        for (const char* name : {"拼后长", "拼后宽", "拼后总拼数", "总拼数", "卷筒宽", "卷筒长",
                                 "纸张利用率", "横拼数", "竖拼数", "咬口", "修边", "编辑框3",
                                 "建议机器印刷编辑框", "大于拼后面积的印刷机面积"})
            add(name, ControlKind::Edit);
        add("纸张尺寸", ControlKind::Button);
        for (const char* name : {"不使用卷筒纸", "改纸纹", "两片接", "自翻版选择框"})
            add(name, ControlKind::CheckBox);
        for (const char* name :
             {"手工", "按印刷机", "按纸张", "拼法1", "拼法2", "拼法3", "拼法4", "版1", "版2"})
            add(name, ControlKind::Radio);
    }

    std::string text(const std::string& name) { return window.form.at(name).text; }
    void set(const std::string& name, const std::string& value) {
        window.form.at(name).text = value;
    }
    void check(const std::string& name, bool on) { window.form.at(name).checked = on; }
    void mode(const std::string& radio) {
        for (const char* r : {"手工", "按印刷机", "按纸张"}) check(r, r == radio);
    }
    void setting(const std::string& section, const std::string& key, const std::string& value) {
        writeSetting(window.files.settingsPath(), section, key, value);
    }
    std::string settingOf(const std::string& section, const std::string& key) {
        return readSetting(window.files.settingsPath(), section, key);
    }
    void sheet(const std::string& length, const std::string& width,
               const std::string& copies = "1") {
        set("拼后长", length);
        set("拼后宽", width);
        set("拼后总拼数", copies);
    }
    void dimensions(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [name, value] : values) set(name, value);
    }

    // Texts written on 画板1, in drawing order.
    std::vector<const CanvasOp*> texts() const {
        std::vector<const CanvasOp*> out;
        for (const CanvasOp& op : window.areaCanvas.ops())
            if (op.kind == OpKind::Text) out.push_back(&op);
        return out;
    }
    const CanvasOp* lastTextAt(int x, int y) const {
        const CanvasOp* found = nullptr;
        for (const CanvasOp* op : texts())
            if (op->x1 == x && op->y1 == y) found = op;
        return found;
    }
    bool hasText(const std::string& value) const {
        for (const CanvasOp* op : texts())
            if (op->text == value) return true;
        return false;
    }
    bool hasLine(int x1, int y1, int x2, int y2, Rgb pen) const {
        for (const CanvasOp& op : window.areaCanvas.ops())
            if (op.kind == OpKind::Line && op.x1 == x1 && op.y1 == y1 && op.x2 == x2 &&
                op.y2 == y2 && op.pen == pen)
                return true;
        return false;
    }
};

}  // namespace tessavir::testing
