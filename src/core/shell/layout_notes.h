#pragma once
// The red notes on 画板1 that say what is wrong with a layout. They stand in the header above the
// frame, on two lines: at the right the press suggestion (or "没有合适的印刷机") over the
// structure note; a missing paper at the frame's left end, on the second line (clear of the grain
// legend above it and of the notes further right); overlapping copies on that line too, left of
// the structure note and under the ruler caption and the scale bar; a layout that cannot be made
// where the press suggestion would stand, since there is none.

#include <string>

#include "core/fitting/sheet_result.h"

namespace tessavir {

class Canvas;
class MainWindow;

inline constexpr double kRightNotesX = 545;
inline constexpr double kFirstNoteLineY = 15;
inline constexpr double kSecondNoteLineY = 32;

// One red note in the notes' font; the text colour is black again afterwards.
void writeRedNote(Canvas& canvas, double x, double y, const std::string& text);

// "没有合适的纸张", "没有合适的卷筒纸" or "卷筒宽放不下拼版"; nothing when a paper was found.
void notePaper(MainWindow& w, PaperVerdict verdict);

// The layout has a size of zero or less (of the flat, the block or the sheet).
void noteNoLayout(MainWindow& w);

// Copies of the sheet lie on one another: one die cannot cut them. In every pricing mode; the
// layout itself stays as it is.
void noteOverlappingCopies(MainWindow& w);

}  // namespace tessavir
