#pragma once
// A drawing's page on office paper: at true size over as many sheets as it takes, to be taped
// together, or scaled down to one sheet with its scale stated. Coordinates on a sheet are
// millimetres from its printable area's top-left corner, y downward.

#include <string>
#include <vector>

#include "core/export/die_drawing.h"
#include "core/export/page_picture.h"

namespace tessavir {

// Neighbouring sheets both print this much of the drawing, so that one can be laid over the
// other; under the drawing each sheet keeps a band for its number.
inline constexpr double kTileOverlap = 10;
inline constexpr double kTileFooter = 9;
// More sheets than this are not a print anyone tapes together: the tiling refuses.
inline constexpr int kMostTiles = 100;

enum class TilingResult {
    Ok,
    TooManyPages,   // the drawing needs more than kMostTiles sheets
    PaperTooSmall,  // the printable area leaves no room beside the overlap and the footer
};

struct PrintTile {
    int number = 0;           // from 1, row by row from the top left
    int row = 0, column = 0;  // from 0
    // The drawing shows inside `window`; its point q lies on the sheet at q - shift.
    PageRect window;
    DiePoint shift;
    // Painted over the drawing: crop marks at the window's corners, the lines where the next
    // sheets' edges go, registration crosses in the overlaps, and the page number.
    PagePicture marks;
};

struct TiledPrint {
    TilingResult result = TilingResult::Ok;
    int rows = 0, columns = 0;
    double pagesNeeded = 0;  // rows × columns, also when there are too many to make
    std::vector<PrintTile> tiles;
};

// A drawing page of width × height millimetres at true size on sheets whose printable area is
// pageWidth × pageHeight.
TiledPrint tileDrawing(double width, double height, double pageWidth, double pageHeight);

// The whole dieline's page scaled to fit one sheet's printable area at the largest plain scale
// (1:1, 1:2, 1:2.5, 1:4, 1:5, 1:8, 1:10, ...), which the page states ("比例 1:2.5").
PagePicture dielineOnOnePage(const DieDrawing& d, double pageWidth, double pageHeight);

// "第 2/6 页（第 1 行，第 2 列）".
std::string tileCaption(const PrintTile& tile, int pages);

}  // namespace tessavir
