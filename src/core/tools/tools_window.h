#pragma once
// ToolsWindow ("辅助工具"): a calculator beside the quotation work, on four pages: currency
// amounts, area unit prices, the ton, ream and sheet prices of a paper, and the paper cost of the
// job imposed in the main window. The exchange rate, the ton price and the spoilage allowance
// are kept when the window closes by its own button.

#include <optional>
#include <string>

#include "core/form/window_model.h"
#include "core/tools/paper_cost.h"
#include "core/tools/price_conversions.h"

namespace tessavir {

class SettingsStore;

// What the paper-cost page shows when the window opens: 1000 copies, the stored spoilage (3 when
// none is stored), 157 g and the stored ton price.
PaperCostInputTexts openingPaperCostInputs(SettingsStore& settings);

class ToolsWindow : public WindowModel {
  public:
    // `job`: the paper of the main window's imposition when the window opens; `paperCost`: the
    // paper-cost inputs of a job opened from a file, shown instead of the opening values.
    ToolsWindow(Platform& platform, SettingsStore& settings, const JobPaper& job = {},
                std::optional<PaperCostInputTexts> paperCost = std::nullopt);

    // The paper-cost page's inputs as it shows them now.
    PaperCostInputTexts paperCostInputs() const;

    bool discarded = false;  // left with Esc: nothing the visit changed is kept

  private:
    void react();
    double number(ControlName name) const;
    PaperSheet sheet() const;
    void open();
    void paperTypeChosen();
    void convertCurrency();
    void convertToYuan();
    void convertAreaPrice(ControlName fromValue, ControlName fromUnit, ControlName toValue,
                          ControlName toUnit);
    void pricesFromTonPrice();
    void pricesFromReamPrice();
    void pricesFromSheetPrice();
    void computePaperCost();

    SettingsStore& settings_;
    JobPaper job_;
    std::optional<PaperCostInputTexts> jobPaperCost_;
};

}  // namespace tessavir
