#include "core/shell/layout_notes.h"

#include "core/box/canvas.h"
#include "core/fitting/imposition_frame.h"
#include "core/shell/main_window.h"

namespace tessavir {
namespace {

constexpr double kOverlapX = 390;

}  // namespace

void writeRedNote(Canvas& canvas, double x, double y, const std::string& text) {
    canvas.setTextColor(kRed);
    canvas.setFont(9, 0);
    canvas.writeText(x, y, text);
    canvas.setTextColor(kBlack);
}

void notePaper(MainWindow& w, PaperVerdict verdict) {
    const char* text = nullptr;
    switch (verdict) {
        case PaperVerdict::Fitted:
            return;
        case PaperVerdict::NoSheet:
            text = "没有合适的纸张";
            break;
        case PaperVerdict::NoRoll:
            text = "没有合适的卷筒纸";
            break;
        case PaperVerdict::TypedRollTooNarrow:
            text = "卷筒宽放不下拼版";
            break;
    }
    writeRedNote(w.areaCanvas, kFrameLeft, kSecondNoteLineY, text);
}

void noteOverlappingCopies(MainWindow& w) {
    writeRedNote(w.areaCanvas, kOverlapX, kSecondNoteLineY, "注意：拼版有重叠");
}

void noteNoLayout(MainWindow& w) {
    writeRedNote(w.areaCanvas, kRightNotesX, kFirstNoteLineY, "尺寸为0或负数，不能拼版");
}

}  // namespace tessavir
