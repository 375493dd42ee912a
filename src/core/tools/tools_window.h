#pragma once
// ToolsWindow ("辅助工具"): a calculator beside the quotation work, on four pages: currency
// amounts, area unit prices, the ton, ream and sheet prices of a paper, and the paper cost of the
// job imposed in the main window. The exchange rate, the ton price and the spoilage allowance
// are kept when the window closes by its own button.

#include <string>

#include "core/form/window_model.h"
#include "core/tools/paper_cost.h"
#include "core/tools/price_conversions.h"

namespace tessavir {

class SettingsStore;

class ToolsWindow : public WindowModel {
  public:
    // `job`: the paper of the main window's imposition when the window opens.
    ToolsWindow(Platform& platform, SettingsStore& settings, const JobPaper& job = {});

    void clicked(const std::string& name) override;
    void textChanged(const std::string& name) override;
    void keyReleased(const std::string& name) override;
    void focusOut(const std::string& name) override;
    KeyVerdict filterKey(const std::string& name, char32_t ch) override;
    void itemChosen(const std::string& name, int index) override;

  private:
    double number(const std::string& name) const;
    PaperSheet sheet() const;
    void open();
    void paperTypeChosen();
    void convertCurrency();
    void convertToYuan();
    void convertAreaPrice(const char* fromValue, const char* fromUnit, const char* toValue,
                          const char* toUnit);
    void pricesFromTonPrice();
    void pricesFromReamPrice();
    void pricesFromSheetPrice();
    void mirror(const std::string& name);
    void computePaperCost();

    SettingsStore& settings_;
    JobPaper job_;
};

}  // namespace tessavir
