#include "core/tools/tools_window.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/common/numbers.h"
#include "core/form/control_builders.h"
#include "core/form/field_rules.h"
#include "core/store/cut_table.h"
#include "core/store/settings_keys.h"
#include "core/store/settings_store.h"
#include "core/tools/tools_controls.h"

namespace tessavir {
namespace {

constexpr const char* kTabs = "选择夹1";
// The names are literals, so their views end in a null.
constexpr const char* kRatePage = tools_ctl::汇率换算.text.data();
constexpr const char* kUnitPage = tools_ctl::单价转换.text.data();
constexpr const char* kPaperPage = tools_ctl::吨价令价转换.text.data();
constexpr const char* kCostPage = tools_ctl::用纸成本.text.data();

// Fields that take a decimal point, and fields of whole numbers.
constexpr std::array<const char*, 10> kDecimalFields = {
    "汇率", "人民币", "其它币种", "单位1数值", "单位2数值",
    "吨价", "令价",   "张价",     "损耗率",    "成本吨价"};
constexpr std::array<const char*, 5> kWholeFields = {"克数", "长", "宽", "印数", "成本克数"};

// The grammage and the ton price have one value each, shown on two pages.
constexpr std::array<std::array<const char*, 2>, 2> kMirrored = {
    {{"克数", "成本克数"}, {"吨价", "成本吨价"}}};
// What the paper cost is computed from.
constexpr std::array<const char*, 6> kCostInputs = {"印数", "损耗率",   "克数",
                                                    "吨价", "成本克数", "成本吨价"};
// The page's figures, read-only.
constexpr std::array<const char*, 7> kCostOutputs = {"成本纸张", "每张拼数", "用纸张数", "全张数",
                                                     "用纸重量", "纸张成本", "单个成本"};

constexpr const char* kPaperTypes[] = {"正度", "大度", "特规1", "特规2", "特规3", "自定义"};
constexpr int kTypedPaper = 5;
constexpr const char* kAreaUnits[kAreaPriceUnitCount] = {"元/平方米", "元/平方厘米",
                                                         "元/千平方英寸"};

bool isOneOf(const std::string& name, const auto& names) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// A caption on the left, the field, and its unit on the right.
void addRow(Form& f, const char* page, const char* field, const char* caption, const char* unit,
            int top, int fieldWidth = 110) {
    addLabel(f, std::string(field) + "标签", page, {20, top + 3, 80, 16}, caption);
    addEdit(f, field, page, {100, top, fieldWidth, 21});
    if (unit)
        addLabel(f, std::string(field) + "单位", page, {106 + fieldWidth, top + 3, 60, 16}, unit);
}

void addCombo(Form& f, const char* page, const char* name, Geometry g,
              const std::vector<std::string>& items) {
    Control combo = makeControl(name, ControlKind::ComboBox, page, g);
    combo.items = items;
    combo.selected = 0;
    f.add(combo);
}

void addCostPage(Form& f) {
    const char* g = kCostPage;
    addRow(f, g, "印数", "印数", "个", 14, 90);
    addRow(f, g, "损耗率", "损耗率", "%", 40, 90);
    addRow(f, g, "成本克数", "克数", "克", 66, 90);
    addRow(f, g, "成本吨价", "吨价", "元/吨", 92, 90);
    addLabel(f, "成本纸张标签", g, {20, 127, 80, 16}, "纸张");
    addEdit(f, "成本纸张", g, {100, 124, 230, 21}, "", true);
    const char* const captions[] = {"每张拼数", "用纸张数", "全张数",
                                    "用纸重量", "纸张成本", "单个成本"};
    const char* const units[] = {"个", "张", "张", "kg", "元", "元/个"};
    for (int i = 0; i < 6; ++i) {
        const int column = i % 2, row = i / 2;
        const int x = 20 + column * 164, y = 154 + row * 26;
        const std::string field = captions[i];
        addLabel(f, field + "标签", g, {x, y + 3, 56, 16}, captions[i]);
        addEdit(f, field, g, {x + 56, y, 64, 21}, "", true);
        addLabel(f, field + "单位", g, {x + 124, y + 3, 36, 16}, units[i]);
    }
    addLabel(f, "用纸成本提示", g, {20, 236, 310, 16}, "");
}

void addControls(Form& f) {
    f.add(makeControl(kTabs, ControlKind::Panel, "", {8, 8, 344, 286}));
    for (const char* page : {kRatePage, kUnitPage, kPaperPage, kCostPage})
        addCaptioned(f, page, ControlKind::TabPage, kTabs, {0, 0, 344, 286}, page,
                     page == kRatePage);

    addRow(f, kRatePage, "汇率", "汇率", nullptr, 24);
    addRow(f, kRatePage, "人民币", "人民币", "元", 60);
    addRow(f, kRatePage, "其它币种", "其它币种", "元", 96);

    const std::vector<std::string> units(std::begin(kAreaUnits), std::end(kAreaUnits));
    addEdit(f, "单位1数值", kUnitPage, {20, 30, 110, 21});
    addCombo(f, kUnitPage, "单位1", {140, 30, 130, 22}, units);
    addLabel(f, "等号标签", kUnitPage, {70, 61, 20, 16}, "=");
    addEdit(f, "单位2数值", kUnitPage, {20, 88, 110, 21});
    addCombo(f, kUnitPage, "单位2", {140, 88, 130, 22}, units);

    addLabel(f, "纸张类型标签", kPaperPage, {20, 15, 80, 16}, "纸张类型");
    addCombo(f, kPaperPage, "纸张类型", {100, 12, 110, 22},
             std::vector<std::string>(std::begin(kPaperTypes), std::end(kPaperTypes)));
    addLabel(f, "尺寸标签", kPaperPage, {20, 45, 80, 16}, "纸张尺寸");
    addEdit(f, "长", kPaperPage, {100, 42, 50, 21});
    addLabel(f, "尺寸乘号", kPaperPage, {153, 45, 8, 16}, "x");
    addEdit(f, "宽", kPaperPage, {160, 42, 50, 21});
    addLabel(f, "尺寸单位", kPaperPage, {216, 45, 30, 16}, "mm");
    addRow(f, kPaperPage, "克数", "克数", "克", 72);
    addRow(f, kPaperPage, "吨价", "吨价", "元/吨", 102);
    addRow(f, kPaperPage, "令价", "令价", "元/令", 132);
    addLabel(f, "令价说明", kPaperPage, {256, 135, 84, 16}, "(1令为500张)");
    addRow(f, kPaperPage, "张价", "张价", "元/张", 162);
    addCostPage(f);

    addButton(f, "关闭1", "", {256, 302, 96, 24}, "关闭");
}

}  // namespace

ToolsWindow::ToolsWindow(Platform& platform, SettingsStore& settings, const JobPaper& job,
                         std::optional<PaperCostInputTexts> paperCost)
    : WindowModel(platform), settings_(settings), job_(job), jobPaperCost_(std::move(paperCost)) {
    form.name = "ToolsWindow";
    form.title = "辅助工具";
    form.width = 360;
    form.height = 336;
    addControls(form);
    setTextSilently("汇率", "1.1432");
    setTextSilently("人民币", "1");
    open();
}

PaperCostInputTexts openingPaperCostInputs(SettingsStore& settings) {
    const std::string spoilage = settings.read(kCostSection, kSpoilageKey);
    return {"1000", spoilage.empty() ? "3" : spoilage, "157",
            settings.read(kTonPriceSection, kTonPriceKey)};
}

void ToolsWindow::open() {
    SettingsStore::Batch batch(settings_);
    const PaperCostInputTexts opening =
        jobPaperCost_ ? *jobPaperCost_ : openingPaperCostInputs(settings_);
    itemChosen("纸张类型", 0);
    setText("克数", opening.grammage);
    setText("吨价", opening.tonPrice);
    pricesFromTonPrice();
    // Reported even when the stored rate reads like the form's own, so that the amounts follow.
    writeText("汇率", settings_.read(kExchangeRateSection, kExchangeRateKey));
    setText("单位1数值", "1");
    setText("单位2数值", "1");
    setText("印数", opening.copies);
    setText("损耗率", opening.spoilagePercent);
    computePaperCost();
}

PaperCostInputTexts ToolsWindow::paperCostInputs() const {
    const auto text = [this](const char* name) { return form.get(name).text; };
    return {text("印数"), text("损耗率"), text("克数"), text("吨价")};
}

void ToolsWindow::mirror(const std::string& name) {
    for (const auto& [a, b] : kMirrored) {
        if (name == a) setText(b, form.get(a).text);
        if (name == b) setText(a, form.get(b).text);
    }
}

void ToolsWindow::computePaperCost() {
    const PaperCostTexts cost = paperCostOf(job_, paperCostInputsOf(paperCostInputs()));
    const std::string* values[] = {&cost.paper,      &cost.copiesPerPaper, &cost.papers,
                                   &cost.fullSheets, &cost.weightKg,       &cost.cost,
                                   &cost.costPerCopy};
    for (size_t i = 0; i < kCostOutputs.size(); ++i) setText(kCostOutputs[i], *values[i]);
    setText("用纸成本提示", cost.hasImposition ? "" : "请先在主窗口拼版。");
}

double ToolsWindow::number(const std::string& name) const {
    return toNumber(form.get(name).text);
}

PaperSheet ToolsWindow::sheet() const {
    return {number("长"), number("宽"), number("克数")};
}

void ToolsWindow::paperTypeChosen() {
    const int type = form.get("纸张类型").selected;
    for (const char* side : {"长", "宽"}) form.at(side).enabled = type == kTypedPaper;
    if (type < 0 || type >= kTypedPaper) return;
    const std::string key = std::to_string(cutSlot(static_cast<PaperSeries>(type), 0));
    // The stored full sheet is the trimmed sheet; the price is for the raw one.
    setText("长", formatNumber(toNumber(settings_.read(kCutLengthSection, key)) + kFullSheetTrim));
    setText("宽", formatNumber(toNumber(settings_.read(kCutWidthSection, key)) + kFullSheetTrim));
}

void ToolsWindow::convertCurrency() {
    setText("其它币种", otherCurrencyAmount(number("人民币"), number("汇率")));
}

void ToolsWindow::convertToYuan() {
    setText("人民币", yuanAmount(number("其它币种"), number("汇率")));
}

void ToolsWindow::convertAreaPrice(const char* fromValue, const char* fromUnit, const char* toValue,
                                   const char* toUnit) {
    const auto factor = areaPriceFactor(form.get(fromUnit).selected, form.get(toUnit).selected);
    // Without a factor the target is only tidied to 3 decimals.
    const double price = factor ? number(fromValue) : number(toValue);
    setText(toValue, convertedAreaPrice(price, factor));
}

void ToolsWindow::pricesFromTonPrice() {
    const ReamAndSheetPrice prices = tessavir::pricesFromTonPrice(sheet(), number("吨价"));
    setText("令价", prices.ream);
    setText("张价", prices.sheet);
}

void ToolsWindow::pricesFromReamPrice() {
    const TonAndSheetPrice prices = tessavir::pricesFromReamPrice(sheet(), number("令价"));
    setText("吨价", prices.ton);
    setText("张价", prices.sheet);
}

void ToolsWindow::pricesFromSheetPrice() {
    const TonAndReamPrice prices = tessavir::pricesFromSheetPrice(sheet(), number("张价"));
    setText("吨价", prices.ton);
    setText("令价", prices.ream);
}

void ToolsWindow::clicked(const std::string& name) {
    if (name != "关闭1") return;
    settings_.write(kExchangeRateSection, kExchangeRateKey, form.get("汇率").text);
    settings_.write(kTonPriceSection, kTonPriceKey, form.get("吨价").text);
    settings_.write(kCostSection, kSpoilageKey, form.get("损耗率").text);
    closed = true;
}

void ToolsWindow::textChanged(const std::string& name) {
    mirror(name);
    if (name == "汇率")
        convertCurrency();
    else if (name == "克数" || name == "长" || name == "宽")
        pricesFromTonPrice();
    if (isOneOf(name, kCostInputs)) computePaperCost();
}

void ToolsWindow::keyReleased(const std::string& name) {
    if (name == "人民币")
        convertCurrency();
    else if (name == "其它币种")
        convertToYuan();
    else if (name == "单位1数值")
        convertAreaPrice("单位1数值", "单位1", "单位2数值", "单位2");
    else if (name == "单位2数值")
        convertAreaPrice("单位2数值", "单位2", "单位1数值", "单位1");
    else if (name == "吨价" || name == "成本吨价")
        pricesFromTonPrice();
    else if (name == "令价")
        pricesFromReamPrice();
    else if (name == "张价")
        pricesFromSheetPrice();
}

void ToolsWindow::focusOut(const std::string& name) {
    if (isOneOf(name, kDecimalFields) || isOneOf(name, kWholeFields))
        setText(name, numberText(form.get(name).text));
}

KeyVerdict ToolsWindow::filterKey(const std::string& name, char32_t ch) {
    if (isOneOf(name, kDecimalFields)) return decimalKey(form.get(name).text, ch);
    if (isOneOf(name, kWholeFields)) return digitKey(ch);
    return KeyVerdict::Accept;
}

void ToolsWindow::itemChosen(const std::string& name, int index) {
    const Control& list = form.get(name);
    if (index < 0 || index >= static_cast<int>(list.items.size())) return;
    WindowModel::itemChosen(name, index);
    if (name == "纸张类型")
        paperTypeChosen();
    else if (name == "单位1")
        convertAreaPrice("单位2数值", "单位2", "单位1数值", "单位1");
    else if (name == "单位2")
        convertAreaPrice("单位1数值", "单位1", "单位2数值", "单位2");
}

}  // namespace tessavir
