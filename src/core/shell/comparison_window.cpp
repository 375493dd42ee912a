#include "core/shell/comparison_window.h"

#include "core/form/control_builders.h"
#include "core/shell/main_window.h"
#include "core/shell/main_window_control_names.h"
#include "core/shell/sheet_proof.h"
#include "core/tools/paper_cost.h"

namespace tessavir {

namespace ctl = comparison_ctl;

ComparisonWindow::ComparisonWindow(Platform& platform, MainWindow& main)
    : WindowModel(platform), main_(main), rows_(comparisonRows(main)) {
    form.name = "ComparisonWindow";
    form.title = "方案对比";
    form.width = 900;
    form.height = 470;
    keys.escapeCloses = true;
    const std::string copies = proofPaperCostInputs(main).copies;
    addLabel(form, ctl::方案对比说明, "", {12, 10, 876, 16},
             rows_.empty()
                 ? kNothingToCompare
                 : "印数 " + (copies.empty() ? std::string("0") : copies) +
                       "，按报价页的输入和价格表计价；点击列标题排序，选中一行即采用该拼法");
    Control table = makeControl(ctl::方案对比, ControlKind::Table, "", {12, 32, 876, 390});
    table.columns.assign(kComparisonColumns.begin(), kComparisonColumns.end());
    form.add(table);
    // The entry of the result list on screen is the row applied.
    if (const int entry = main.form.get(main_ctl::最终利用率列表框).selected; entry >= 0)
        chosen_ = entry;
    addButton(form, ctl::复制方案对比, "", {692, 432, 96, 26}, "复制");
    addButton(form, ctl::关闭方案对比, "", {792, 432, 96, 26}, "关闭");
    showRows();

    on(ctl::方案对比) = {
        .chooseItem =
            [this](int index) {
                if (index < 0 || static_cast<std::size_t>(index) >= rows_.size()) return;
                chosen_ = rows_[static_cast<std::size_t>(index)].shortListIndex;
                applyComparisonRow(main_, rows_[static_cast<std::size_t>(index)]);
                showRows();
            },
        .clickColumn =
            [this](int column) {
                if (column < 0) return;
                const auto c = static_cast<std::size_t>(column);
                descending_ = sortedBy_ == c && !descending_;
                sortedBy_ = c;
                sortComparison(rows_, c, descending_);
                showRows();
            },
    };
    on(ctl::复制方案对比).click = [this] { platform_.copyText(comparisonText(rows_)); };
    on(ctl::关闭方案对比).click = [this] { closed = true; };
}

void ComparisonWindow::showRows() {
    Control& table = form.at(ctl::方案对比);
    table.rows.clear();
    table.selected = -1;
    for (const ComparisonRow& r : rows_) {
        if (chosen_ == r.shortListIndex) table.selected = static_cast<int>(table.rows.size());
        table.rows.emplace_back(r.cells.begin(), r.cells.end());
    }
    form.at(ctl::复制方案对比).enabled = !rows_.empty();
}

void openComparisonWindow(MainWindow& w) {
    ComparisonWindow window(w.platform(), w);
    w.platform().runModal(window);
}

}  // namespace tessavir
