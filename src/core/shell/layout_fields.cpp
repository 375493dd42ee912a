#include "core/shell/layout_fields.h"

#include <string_view>

#include "core/fitting/sheet_pipeline.h"
#include "core/shell/imposition_events.h"
#include "core/shell/main_window.h"
#include "core/shell/main_window_control_names.h"

namespace tessavir {
namespace {

struct ResultField {
    ControlName name;
    Figure SheetFigures::*figure;
};
constexpr ResultField kResultFields[] = {
    {main_ctl::拼后长, &SheetFigures::imposedLength},
    {main_ctl::拼后宽, &SheetFigures::imposedWidth},
    {main_ctl::拼后总拼数, &SheetFigures::copiesPerSheet},
    {main_ctl::卷筒宽, &SheetFigures::paperWidth},
    {main_ctl::卷筒长, &SheetFigures::paperLength},
    {main_ctl::总拼数, &SheetFigures::totalCopies},
    {main_ctl::纸张利用率, &SheetFigures::utilization},
    {main_ctl::编辑框3, &SheetFigures::cutSlot},
    {main_ctl::大于拼后面积的印刷机面积, &SheetFigures::fitArea},
    {main_ctl::建议机器印刷编辑框, &SheetFigures::suggestedPress},
};

struct OtherPlateField {
    ControlName name;
    Figure OtherPlateFigures::*figure;
};
constexpr OtherPlateField kOtherPlateFields[] = {
    {main_ctl::拼后长1, &OtherPlateFigures::imposedLength},
    {main_ctl::拼后宽1, &OtherPlateFigures::imposedWidth},
    {main_ctl::卷筒宽1, &OtherPlateFigures::paperWidth},
    {main_ctl::卷筒长1, &OtherPlateFigures::paperLength},
    {main_ctl::总拼数1, &OtherPlateFigures::totalCopies},
    {main_ctl::编辑框4, &OtherPlateFigures::cutSlot},
};

Figure* figureOf(SheetFigures& f, std::string_view name) {
    for (const ResultField& field : kResultFields)
        if (name == field.name.text) return &(f.*field.figure);
    for (const OtherPlateField& field : kOtherPlateFields)
        if (name == field.name.text) return &(f.otherPlate.*field.figure);
    return nullptr;
}

// The result fields as they stand, each text as it is.
SheetFigures figuresOf(const MainWindow& w) {
    SheetFigures f;
    for (const ResultField& field : kResultFields)
        f.*field.figure = Figure::text(w.text(field.name));
    for (const OtherPlateField& field : kOtherPlateFields)
        f.otherPlate.*field.figure = Figure::text(w.text(field.name));
    f.paperCaption = w.form.get(main_ctl::纸张尺寸).caption;
    return f;
}

void writeFigure(MainWindow& w, ControlName name, const Figure& figure) {
    // A paper size typed by hand is in its field already.
    if (figure.form() == Figure::Form::Typed) return;
    w.setTextSilently(name, figure.fieldText());
}

}  // namespace

ImpositionParams readImpositionParams(const MainWindow& w) {
    ImpositionParams p;
    p.acrossCount = w.number(main_ctl::横拼数);
    p.downCount = w.number(main_ctl::竖拼数);
    p.hGap = w.number(main_ctl::横间距);
    p.vGap = w.number(main_ctl::竖间距);
    p.gripper = w.number(main_ctl::咬口);
    p.trim = w.number(main_ctl::修边);
    return p;
}

LayoutRequest readLayoutRequest(const MainWindow& w) {
    LayoutRequest r;
    r.style = w.style;
    r.dims = w.dimensions();
    r.params = readImpositionParams(w);
    r.twoPiece = w.checked(main_ctl::两片接);
    r.plate = w.checked(main_ctl::版1)   ? Plate::One
              : w.checked(main_ctl::版2) ? Plate::Two
                                         : Plate::None;
    return r;
}

SheetRequest readSheetRequest(const MainWindow& w, LayoutMethod method) {
    SheetRequest r;
    r.layout = readLayoutRequest(w);
    r.method = method;
    r.mode = impositionMode(w);
    r.sheetPaper = w.checked(main_ctl::不使用卷筒纸);
    r.grainChanged = w.checked(main_ctl::改纸纹);
    r.workAndTurn = w.checked(main_ctl::自翻版选择框);
    r.typedRollWidth = w.rollWidthBeingTyped;
    r.before = figuresOf(w);
    return r;
}

void writeSheetFigures(MainWindow& w, const SheetFigures& f) {
    for (const ResultField& field : kResultFields) writeFigure(w, field.name, f.*field.figure);
    for (const OtherPlateField& field : kOtherPlateFields)
        writeFigure(w, field.name, f.otherPlate.*field.figure);
    showPaperCaption(w, f.paperCaption);
}

void showPaperCaption(MainWindow& w, const std::string& caption) {
    w.form.at(main_ctl::纸张尺寸).caption = caption;
    w.form.at(main_ctl::卷筒纸标签).text = paperRowLabel(caption);
}

std::string paperRowLabel(const std::string& caption) {
    // A Chinese character is as wide as two blanks.
    return caption == kRollPaperCaption ? "卷筒纸           x" : "纸张             x";
}

void clearResults(MainWindow& w, std::initializer_list<ControlName> fields) {
    for (ControlName name : fields) {
        if (Figure* figure = figureOf(w.layout.result.figures, name)) *figure = Figure();
        w.setTextSilently(name, "");
    }
}

bool isPaperSizeField(const std::string& name) {
    return name == main_ctl::卷筒宽.text || name == main_ctl::卷筒长.text;
}

void takePaperSizeText(MainWindow& w, const std::string& name) {
    if (Figure* figure = figureOf(w.layout.result.figures, name))
        *figure = Figure::typed(w.number(name), w.text(name).empty());
}

void rateShownPaper(MainWindow& w) {
    SheetFigures& f = w.layout.result.figures;
    f.utilization = shownUtilization(w.layout.request, f, w.referenceData().cuts);
    w.setTextSilently(main_ctl::纸张利用率, f.utilization.fieldText());
}

std::string shownText(const MainWindow& w, const Figure& figure, std::string_view field) {
    return figure.form() == Figure::Form::Typed ? w.text(field) : figure.fieldText();
}

}  // namespace tessavir
