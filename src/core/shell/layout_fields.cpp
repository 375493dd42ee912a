#include "core/shell/layout_fields.h"

#include <string_view>

#include "core/fitting/sheet_pipeline.h"
#include "core/shell/imposition_events.h"
#include "core/shell/main_window.h"

namespace tessavir {
namespace {

struct ResultField {
    const char* name;
    Figure SheetFigures::*figure;
};
constexpr ResultField kResultFields[] = {
    {"拼后长", &SheetFigures::imposedLength},
    {"拼后宽", &SheetFigures::imposedWidth},
    {"拼后总拼数", &SheetFigures::copiesPerSheet},
    {"卷筒宽", &SheetFigures::paperWidth},
    {"卷筒长", &SheetFigures::paperLength},
    {"总拼数", &SheetFigures::totalCopies},
    {"纸张利用率", &SheetFigures::utilization},
    {"编辑框3", &SheetFigures::cutSlot},
    {"大于拼后面积的印刷机面积", &SheetFigures::fitArea},
    {"建议机器印刷编辑框", &SheetFigures::suggestedPress},
};

struct OtherPlateField {
    const char* name;
    Figure OtherPlateFigures::*figure;
};
constexpr OtherPlateField kOtherPlateFields[] = {
    {"拼后长1", &OtherPlateFigures::imposedLength}, {"拼后宽1", &OtherPlateFigures::imposedWidth},
    {"卷筒宽1", &OtherPlateFigures::paperWidth},    {"卷筒长1", &OtherPlateFigures::paperLength},
    {"总拼数1", &OtherPlateFigures::totalCopies},   {"编辑框4", &OtherPlateFigures::cutSlot},
};

Figure* figureOf(SheetFigures& f, std::string_view name) {
    for (const ResultField& field : kResultFields)
        if (name == field.name) return &(f.*field.figure);
    for (const OtherPlateField& field : kOtherPlateFields)
        if (name == field.name) return &(f.otherPlate.*field.figure);
    return nullptr;
}

// The result fields as they stand, each text as it is.
SheetFigures figuresOf(const MainWindow& w) {
    SheetFigures f;
    for (const ResultField& field : kResultFields)
        f.*field.figure = Figure::text(w.text(field.name));
    for (const OtherPlateField& field : kOtherPlateFields)
        f.otherPlate.*field.figure = Figure::text(w.text(field.name));
    f.paperCaption = w.form.get("纸张尺寸").caption;
    return f;
}

void writeFigure(MainWindow& w, const char* name, const Figure& figure) {
    // A paper size typed by hand is in its field already.
    if (figure.form() == Figure::Form::Typed) return;
    w.setTextSilently(name, figure.fieldText());
}

}  // namespace

ImpositionParams readImpositionParams(const MainWindow& w) {
    ImpositionParams p;
    p.acrossCount = w.number("横拼数");
    p.downCount = w.number("竖拼数");
    p.hGap = w.number("横间距");
    p.vGap = w.number("竖间距");
    p.gripper = w.number("咬口");
    p.trim = w.number("修边");
    return p;
}

LayoutRequest readLayoutRequest(const MainWindow& w) {
    LayoutRequest r;
    r.style = w.style;
    r.dims = w.dimensions();
    r.params = readImpositionParams(w);
    r.twoPiece = w.checked("两片接");
    r.plate = w.checked("版1") ? Plate::One : w.checked("版2") ? Plate::Two : Plate::None;
    return r;
}

SheetRequest readSheetRequest(const MainWindow& w, LayoutMethod method) {
    SheetRequest r;
    r.layout = readLayoutRequest(w);
    r.method = method;
    r.mode = impositionMode(w);
    r.sheetPaper = w.checked("不使用卷筒纸");
    r.grainChanged = w.checked("改纸纹");
    r.workAndTurn = w.checked("自翻版选择框");
    r.typedRollWidth = w.rollWidthBeingTyped;
    r.before = figuresOf(w);
    return r;
}

void writeSheetFigures(MainWindow& w, const SheetFigures& f) {
    for (const ResultField& field : kResultFields) writeFigure(w, field.name, f.*field.figure);
    for (const OtherPlateField& field : kOtherPlateFields)
        writeFigure(w, field.name, f.otherPlate.*field.figure);
    w.form.at("纸张尺寸").caption = f.paperCaption;
}

void clearResults(MainWindow& w, std::initializer_list<const char*> fields) {
    for (const char* name : fields) {
        if (Figure* figure = figureOf(w.layout.result.figures, name)) *figure = Figure();
        w.setTextSilently(name, "");
    }
}

bool isPaperSizeField(const std::string& name) {
    return name == "卷筒宽" || name == "卷筒长";
}

void takePaperSizeText(MainWindow& w, const std::string& name) {
    if (Figure* figure = figureOf(w.layout.result.figures, name))
        *figure = Figure::typed(w.number(name), w.text(name).empty());
}

void rateShownPaper(MainWindow& w) {
    SheetFigures& f = w.layout.result.figures;
    f.utilization = shownUtilization(w.layout.request, f, w.referenceData().cuts);
    w.setTextSilently("纸张利用率", f.utilization.fieldText());
}

std::string shownText(const MainWindow& w, const Figure& figure, const char* field) {
    return figure.form() == Figure::Form::Typed ? w.text(field) : figure.fieldText();
}

}  // namespace tessavir
