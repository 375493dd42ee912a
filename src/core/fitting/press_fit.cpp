#include "core/fitting/press_fit.h"

#include <algorithm>

#include "core/common/numbers.h"
#include "core/refdata/settings_snapshot.h"
#include "core/shell/main_window.h"

namespace tessavir {
namespace {

constexpr Rgb kRed = 0xFF0000;
constexpr double kTextX = 545;
constexpr double kSuggestionY = 15;
constexpr double kNoteY = 32;

size_t indexOf(PressClass c) {
    return static_cast<size_t>(c);
}

std::string suggestionText(PressClass c, const PrintRange& range) {
    switch (c) {
        case PressClass::Quarter:
            return "建议四开机印刷";
        case PressClass::Half:
            return "建议对开机印刷";
        case PressClass::Full:
            return "建议全开机印刷";
        case PressClass::CustomA:
        case PressClass::CustomB:
            break;
    }
    return "建议" + range.displayName + "印刷";
}

std::string structureNote(MainWindow& w) {
    const bool methodOne = w.form.at("拼法1").checked;
    const bool twoPiece = w.form.at("两片接").checked;
    const bool flapsShared =
        w.style == BoxStyle::StraightTuck || w.style == BoxStyle::TuckTopLockBottom;
    if (flapsShared && methodOne && !twoPiece && !nearlyEqual(w.number("竖拼数"), 1))
        return "注意已经改变盒形结构";
    if (w.style == BoxStyle::TuckTopLockBottom && w.form.at("拼法3").checked && twoPiece)
        return "注意两片的纸纹方向不同";
    return "";
}

}  // namespace

int pressNumber(PressClass c) {
    return static_cast<int>(c) + 1;
}

std::string pressKeyPrefix(PressClass c) {
    static const char* const kPrefixes[] = {"四开机", "对开机", "全开机", "自定义1", "自定义2"};
    return kPrefixes[indexOf(c)];
}

std::string pressShowKey(PressClass c) {
    static const char* const kKeys[] = {"四开选中", "对开选中", "全开选中", "自定1选中",
                                        "自定2选中"};
    return kKeys[indexOf(c)];
}

std::string pressFitFlagKey(PressClass c) {
    static const char* const kKeys[] = {"四开机是否合适", "对开机是否合适", "全开机是否合适",
                                        "A机是否合适", "B机是否合适"};
    return kKeys[indexOf(c)];
}

std::string pressAutoValue(PressClass c) {
    static const char* const kValues[] = {"00", "1", "2", "3", "4"};
    return kValues[indexOf(c)];
}

PrintRanges readPrintRanges(const SettingsSnapshot& settings) {
    PrintRanges ranges;
    for (PressClass c : kPressClasses) {
        PrintRange& r = ranges[indexOf(c)];
        const std::string prefix = pressKeyPrefix(c);
        r.maxLength = snapshotSetting(settings, kPressRangeSection, prefix + "最大长");
        r.maxWidth = snapshotSetting(settings, kPressRangeSection, prefix + "最大宽");
        r.minLength = snapshotSetting(settings, kPressRangeSection, prefix + "最小长");
        r.minWidth = snapshotSetting(settings, kPressRangeSection, prefix + "最小宽");
        r.shownOnCanvas = snapshotSetting(settings, kPressRangeSection, pressShowKey(c)) == "0";
        if (c == PressClass::CustomA || c == PressClass::CustomB)
            r.displayName = snapshotSetting(settings, kPressRangeSection, prefix);
    }
    return ranges;
}

PrintRanges readPrintRanges(MainWindow& w) {
    return readPrintRanges(loadSettingsSnapshot(w.files.settingsPath()));
}

std::optional<PressClass> readAutoPressClass(MainWindow& w) {
    const std::string value = w.readSettingText(kPressRangeSection, "自动拼版");
    for (PressClass c : kPressClasses) {
        if (value == pressAutoValue(c)) return c;
    }
    return std::nullopt;
}

PricingMode readPricingMode(MainWindow& w) {
    return w.readSettingText("计价模式", "计价") == "精确" ? PricingMode::Exact : PricingMode::Fast;
}

bool readStructureChangeAllowed(MainWindow& w) {
    return w.readSettingText("计价模式", "改变结构") == "允许";
}

bool fittingMessagesAllowed(MainWindow& w) {
    return !w.searchRunning && readPricingMode(w) == PricingMode::Exact;
}

bool pressHolds(const PrintRange& range, double longSide, double shortSide) {
    return greaterOrEqual(wholeNumber(range.maxLength), longSide) &&
           greaterOrEqual(wholeNumber(range.maxWidth), shortSide);
}

double pressArea(const PrintRange& range) {
    return wholeNumber(range.maxLength) * wholeNumber(range.maxWidth);
}

void fitPress(MainWindow& w) {
    const float length = toFloat(w.number("拼后长"));
    const float width = toFloat(w.number("拼后宽"));
    const double longSide = std::max(length, width);
    const double shortSide = std::min(length, width);
    const PrintRanges ranges = readPrintRanges(w);
    Canvas& canvas = w.areaCanvas;

    // The flags are only read by other programs, which see the file after the fit: each is
    // written once with its final value.
    std::optional<double> smallestArea;
    std::array<bool, kPressClassCount> fits{};
    for (PressClass c : kPressClasses) {
        const PrintRange& r = ranges[indexOf(c)];
        fits[indexOf(c)] = pressHolds(r, longSide, shortSide);
        w.writeSettingText("拼版", pressFitFlagKey(c), fits[indexOf(c)] ? "1" : "0");
        if (fits[indexOf(c)]) {
            const double area = pressArea(r);
            if (!smallestArea || area < *smallestArea) smallestArea = area;
        }
    }

    if (!smallestArea && fittingMessagesAllowed(w)) {
        w.platform().showMessage("错误", "拼版尺寸超过最大印刷范围，请重新选择合适的拼版方式！",
                                 MessageIcon::Error);
        canvas.setTextColor(kRed);
        canvas.setFont(9, 0);
        canvas.writeText(kTextX, kSuggestionY, "没有合适的印刷机");
        canvas.setTextColor(kBlack);
    }

    if (smallestArea) {
        w.setText("大于拼后面积的印刷机面积", formatNumber(*smallestArea));
        // Classes sharing the smallest area are drawn in turn: the last one stays on top and in
        // the field.
        for (PressClass c : kPressClasses) {
            const PrintRange& r = ranges[indexOf(c)];
            if (!fits[indexOf(c)] || !nearlyEqual(pressArea(r), *smallestArea)) continue;
            canvas.setTextColor(kBlack);
            canvas.setFont(9, 0);
            canvas.writeText(kTextX, kSuggestionY, suggestionText(c, r));
            w.setText("建议机器印刷编辑框", std::to_string(pressNumber(c)));
        }
    }

    canvas.setTextColor(kRed);
    canvas.setFont(9, 0);
    const std::string note = structureNote(w);
    if (!note.empty()) canvas.writeText(kTextX, kNoteY, note);
    canvas.setTextColor(kBlack);
}

}  // namespace tessavir
