#include "core/shell/press_step.h"

#include <string>
#include <utility>
#include <vector>

#include "core/shell/layout_notes.h"
#include "core/shell/main_window.h"
#include "core/store/settings_keys.h"

namespace tessavir {

bool fittingMessagesAllowed(MainWindow& w) {
    return !w.searchRunning && !w.rollWidthBeingTyped &&
           w.referenceData().pricing == PricingMode::Exact;
}

void reportMisfit(MainWindow& w, FittingMisfit misfit) {
    if (!fittingMessagesAllowed(w)) return;
    const char* text = "";
    switch (misfit) {
        case FittingMisfit::LargerThanEveryCut:
            text = "拼版尺寸超过最大纸张尺寸，请重新选择合适的拼版方式！";
            break;
        case FittingMisfit::WiderThanEveryRoll:
            text = "拼版尺寸超过卷筒纸最大宽度，请重新选择合适的拼版方式！";
            break;
        case FittingMisfit::LargerThanEveryPress:
            text = "拼版尺寸超过最大印刷范围，请重新选择合适的拼版方式！";
            break;
    }
    w.platform().showMessage("错误", text, MessageIcon::Error);
}

void showPressFit(MainWindow& w, const PressFit& fit, const std::string& structureNote) {
    const PrintRanges& presses = w.referenceData().presses;
    Canvas& canvas = w.areaCanvas;

    // The flags are only read by other programs, which see the file after the fit: each is
    // written once with its final value, all in one replacement of the file.
    std::vector<std::pair<std::string, std::string>> flags;
    for (PressClass c : kPressClasses)
        flags.emplace_back(pressFitFlagKey(c), fit.fits[static_cast<size_t>(c)] ? "1" : "0");
    w.settings.writeAll(kLayoutSection, flags);

    // The message only in exact pricing; the red note in every mode, so that a sheet no press
    // prints never goes without a word.
    if (!fit.smallestArea) {
        reportMisfit(w, FittingMisfit::LargerThanEveryPress);
        writeRedNote(canvas, kRightNotesX, kFirstNoteLineY, "没有合适的印刷机");
    }
    // Classes sharing the smallest area are drawn in turn: the last one stays on top.
    for (PressClass c : fit.suggested) {
        canvas.setTextColor(kBlack);
        canvas.setFont(9, 0);
        canvas.writeText(kRightNotesX, kFirstNoteLineY,
                         pressSuggestionText(c, presses[static_cast<size_t>(c)]));
    }
    if (!structureNote.empty()) writeRedNote(canvas, kRightNotesX, kSecondNoteLineY, structureNote);
}

}  // namespace tessavir
