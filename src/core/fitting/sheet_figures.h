#pragma once
// The figures of an imposition as the main window's result fields show them. A figure is the
// number a field's text reads as, with the text itself: every later step computes with what the
// field would hold, so a number is kept as it reads back from its text (fieldValue).

#include <string>

namespace tessavir {

class Figure {
  public:
    enum class Form {
        Empty,
        Number,   // a number written with the shared number-to-text rule
        Percent,  // a utilization: a 32-bit float, written with up to 6 digits
        Text,     // a text kept as it is (the custom paper's size as stored, a typed roll width)
        Typed,    // typed over by the user: the field holds the text; the figure keeps its number
    };

    Figure() = default;
    // `written` as a field shows it and reads it back.
    static Figure number(double written);
    static Figure percent(float value);
    // Empty for an empty text.
    static Figure text(std::string text);
    // What the user typed into a field whose text stays there.
    static Figure typed(double value, bool empty);

    Form form() const { return form_; }
    bool shown() const { return form_ != Form::Empty; }
    // The number the field's text reads as (0 when empty).
    double value() const { return value_; }
    // The field's text; for a typed figure only the field has it, and this is empty.
    std::string fieldText() const;

    bool operator==(const Figure&) const = default;

  private:
    Form form_ = Form::Empty;
    double value_ = 0;
    std::string text_;
};

// 拼后长1, 拼后宽1, 卷筒宽1, 卷筒长1, 总拼数1 and 编辑框4: the plate of a two-piece joint that is
// not on screen. Every layout sets them to 0 (and 编辑框4 empty) before anything else.
struct OtherPlateFigures {
    Figure imposedLength = Figure::number(0);
    Figure imposedWidth = Figure::number(0);
    Figure paperWidth = Figure::number(0);
    Figure paperLength = Figure::number(0);
    Figure totalCopies = Figure::number(0);
    Figure cutSlot;
    bool operator==(const OtherPlateFigures&) const = default;
};

// The caption of 纸张尺寸 while the paper is a roll.
inline constexpr const char* kRollPaperCaption = "卷筒纸";

// The result fields of the main window.
struct SheetFigures {
    Figure imposedLength;   // 拼后长
    Figure imposedWidth;    // 拼后宽
    Figure copiesPerSheet;  // 拼后总拼数
    Figure paperWidth;      // 卷筒宽: the roll's width, or the paper's length
    Figure paperLength;     // 卷筒长: the roll piece's length, or the paper's width
    Figure totalCopies;     // 总拼数: copies on one roll piece or paper
    Figure utilization;     // 纸张利用率, per cent
    std::string paperCaption =
        kRollPaperCaption;  // the caption of 纸张尺寸: the cut chosen, or the kind
    Figure cutSlot;         // 编辑框3: the slot of the cut chosen
    Figure fitArea;         // 大于拼后面积的印刷机面积: the fits' working value
    Figure suggestedPress;  // 建议机器印刷编辑框: the number of the press class suggested
    OtherPlateFigures otherPlate;
    bool operator==(const SheetFigures&) const = default;
};

}  // namespace tessavir
