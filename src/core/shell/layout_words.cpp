#include "core/shell/layout_words.h"

#include "core/common/numbers.h"
#include "core/fitting/press_fit.h"
#include "core/shell/main_window.h"
#include "core/shell/main_window_control_names.h"

namespace tessavir {

std::string captionOf(const MainWindow& w, ControlName label) {
    const std::string& text = w.form.get(label).text;
    return text.substr(0, text.find(' '));
}

std::string countsInWords(const MainWindow& w, const std::string& across, const std::string& down) {
    return captionOf(w, main_ctl::横拼数标签) + " " + across + "，" +
           captionOf(w, main_ctl::竖拼数标签) + " " + down;
}

std::string sizeInMillimetres(const std::string& a, const std::string& b) {
    return a.empty() || b.empty() ? "" : a + " × " + b + " mm";
}

std::string paperInWords(const SheetRequest& request, const SheetFigures& figures,
                         const std::string& width, const std::string& length) {
    const std::string size = sizeInMillimetres(width, length);
    if (size.empty()) return "没有合适的纸张";
    if (request.mode == ImpositionMode::ByPaper) return "自定义纸张 " + size;
    if (request.sheetPaper) return figures.paperCaption + " " + size;
    return std::string(kRollPaperCaption) + " " + size +
           (request.grainChanged ? "（更改纸纹）" : "");
}

std::string suggestedPressInWords(const ReferenceData& data, const SheetFigures& figures) {
    const PressFit fit = fitPressTo(data.presses, toFloat(figures.imposedLength.value()),
                                    toFloat(figures.imposedWidth.value()));
    // Classes of equal area are suggested in turn; the last one is the one that stays.
    if (fit.suggested.empty()) return "没有合适的印刷机";
    const PressClass c = fit.suggested.back();
    return pressName(c, data.presses[static_cast<size_t>(c)]);
}

}  // namespace tessavir
