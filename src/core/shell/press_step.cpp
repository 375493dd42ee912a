#include "core/shell/press_step.h"

#include <string>
#include <utility>
#include <vector>

#include "core/common/numbers.h"
#include "core/fitting/press_fit.h"
#include "core/shell/layout_notes.h"
#include "core/shell/main_window.h"

namespace tessavir {

bool fittingMessagesAllowed(MainWindow& w) {
    return !w.searchRunning && !w.rollWidthBeingTyped &&
           w.referenceData().pricing == PricingMode::Exact;
}

void fitPress(MainWindow& w) {
    const ReferenceData& data = w.referenceData();
    const PressFit fit =
        fitPressTo(data.presses, toFloat(w.number("拼后长")), toFloat(w.number("拼后宽")));
    Canvas& canvas = w.areaCanvas;

    // The flags are only read by other programs, which see the file after the fit: each is
    // written once with its final value, all in one replacement of the file.
    std::vector<std::pair<std::string, std::string>> flags;
    for (PressClass c : kPressClasses)
        flags.emplace_back(pressFitFlagKey(c), fit.fits[static_cast<size_t>(c)] ? "1" : "0");
    w.settings.writeAll("拼版", flags);

    // The message only in exact pricing; the red note in every mode, so that a sheet no press
    // prints never goes without a word.
    if (!fit.smallestArea) {
        if (fittingMessagesAllowed(w))
            w.platform().showMessage("错误", "拼版尺寸超过最大印刷范围，请重新选择合适的拼版方式！",
                                     MessageIcon::Error);
        writeRedNote(canvas, kRightNotesX, kFirstNoteLineY, "没有合适的印刷机");
    }

    if (fit.smallestArea) {
        w.setText("大于拼后面积的印刷机面积", formatNumber(*fit.smallestArea));
        // Classes sharing the smallest area are drawn in turn: the last one stays on top and in
        // the field.
        for (PressClass c : fit.suggested) {
            canvas.setTextColor(kBlack);
            canvas.setFont(9, 0);
            canvas.writeText(kRightNotesX, kFirstNoteLineY,
                             pressSuggestionText(c, data.presses[static_cast<size_t>(c)]));
            w.setText("建议机器印刷编辑框", std::to_string(pressNumber(c)));
        }
    }

    const std::string note = structureNote(
        {w.style, w.checked("拼法1"), w.checked("拼法3"), w.checked("两片接"), w.number("竖拼数")});
    if (!note.empty()) writeRedNote(canvas, kRightNotesX, kSecondNoteLineY, note);
}

}  // namespace tessavir
