#pragma once
// What one layout of the main window comes to: the figures its fields show, the sheet and the
// paper chosen, the press suggested, and what is wrong with it.

#include <optional>
#include <string>
#include <vector>

#include "core/fitting/press_fit.h"
#include "core/fitting/sheet_figures.h"
#include "core/imposition/copy_layout.h"
#include "core/imposition/method1.h"
#include "core/imposition/place_block.h"

namespace tessavir {

// Where the paper of a sheet comes from.
enum class PaperSource {
    None,       // no paper step ran: the sheet has no size (the fields keep their paper)
    Custom,     // imposition by paper: the custom paper takes the sheet as it is
    Sheet,      // the smallest stored cut that holds the sheet
    Roll,       // the roll width with the best fill
    TypedRoll,  // a roll width the user typed: now, or earlier over the width chosen
};

// What the paper step found for the imposed sheet.
enum class PaperVerdict {
    Fitted,              // a paper, a roll or the custom paper holds it (or nothing was tried)
    NoSheet,             // no stored cut holds it
    NoRoll,              // no roll width holds one sheet
    TypedRollTooNarrow,  // the roll width the user typed holds not one sheet
};

// The paper of one sheet, as numbers read back from the fields the paper step writes.
struct PaperFit {
    PaperSource source = PaperSource::None;
    PaperVerdict verdict = PaperVerdict::Fitted;
    bool found = false;  // 卷筒宽 shows a paper
    double width = 0;    // 卷筒宽
    bool hasLength = false;
    double length = 0;  // 卷筒长
    bool hasCopies = false;
    double totalCopies = 0;  // 总拼数
    int cutSlot = 0;         // sheet paper: the cut chosen
    double cutArea = 0;      // its stored area
    int sheetsAcross = 0;    // roll: sheets side by side across it
    double rowsAlong = 1;    // roll: rows of sheets in one piece
    // A sheet wider than every roll, which the roll fit warns of (even when nothing is chosen
    // for other reasons).
    bool widerThanEveryRoll = false;
};

// A block of copies laid out and placed on its sheet, as the canvas draws it.
struct PlacedSheet {
    LayoutRequest layout;
    BlockLayout block;
    BlockPlacement placed;
};

// The errors the fits report, in the order the layout meets them.
enum class FittingMisfit {
    LargerThanEveryCut,   // "拼版尺寸超过最大纸张尺寸…"
    WiderThanEveryRoll,   // "拼版尺寸超过卷筒纸最大宽度…"
    LargerThanEveryPress  // "拼版尺寸超过最大印刷范围…"
};

struct SheetResult {
    SheetFigures figures;
    // The drawing scale for the sheet of the whole counts; none when the method laid out nothing
    // (the scale stays as it was).
    std::optional<float> drawScale;
    // False: the flat, the block or the sheet has no size; nothing is shown but the note.
    bool hasSize = true;
    // The sheet on screen; none when the method laid nothing out.
    std::optional<PlacedSheet> sheet;
    // Method 1 with the two-piece joint: the plate that is not on screen, as the composite
    // canvas shows it beside the other.
    std::optional<PlacedSheet> otherPlateSheet;
    // Its paper, in the "1" fields; the sheet on screen is laid out once more after it.
    std::optional<PaperFit> otherPlatePaper;
    PaperFit paper;  // the paper of the sheet on screen
    PressFit press;
    std::string structureNote;  // "注意已经改变盒形结构" and the like, or nothing
    bool overlapping = false;   // copies lie on one another
    std::vector<FittingMisfit> misfits;
};

}  // namespace tessavir
