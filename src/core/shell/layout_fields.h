#pragma once
// The main window's fields and the sheet pipeline's records: a layout reads the inputs into its
// request once and writes its result into the result fields once. Between layouts the result
// fields change only through the functions here, which keep the window's record of its layout in
// step with them.

#include <initializer_list>
#include <string>

#include "core/fitting/sheet_request.h"
#include "core/form/control_name.h"
#include "core/imposition/imposition_types.h"

namespace tessavir {

class MainWindow;

ImpositionParams readImpositionParams(const MainWindow& w);
// Style, box, imposition fields, two-piece joint and plate.
LayoutRequest readLayoutRequest(const MainWindow& w);
// The window's inputs for a layout of `method`: style and box, the imposition fields, the check
// boxes and radios, and the result fields as they stand.
SheetRequest readSheetRequest(const MainWindow& w, LayoutMethod method);

// Every result field from the figures.
void writeSheetFigures(MainWindow& w, const SheetFigures& figures);

// The caption of 纸张尺寸 (a cut's name, "卷筒纸" or "自定义"), and the label of the paper size
// row beside it, which says whether that size is a roll's or a sheet's.
void showPaperCaption(MainWindow& w, const std::string& caption);
// The label's text for a caption: "卷筒纸" for roll paper, "纸张" for sheet and custom paper,
// padded so that the "x" stays between the two size fields.
std::string paperRowLabel(const std::string& caption);

// Empties the named result fields, and their figures in the window's record.
void clearResults(MainWindow& w, std::initializer_list<ControlName> fields);

// 卷筒宽 and 卷筒长 take typed input: a text written into one of them other than by a layout is
// the paper the results show from now on.
bool isPaperSizeField(const std::string& name);
void takePaperSizeText(MainWindow& w, const std::string& name);

// 纸张利用率 for the paper the result fields show, as after a paper size typed by hand.
void rateShownPaper(MainWindow& w);

// The text of a result figure; a paper size typed by hand is in its field.
std::string shownText(const MainWindow& w, const Figure& figure, std::string_view field);

}  // namespace tessavir
