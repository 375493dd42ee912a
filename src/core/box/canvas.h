#pragma once
// A drawing surface that records what is drawn (a display list) instead of painting pixels.
// The desktop program paints the list; the driver prints it. Every real coordinate becomes an
// integer pixel by truncation toward zero of the full sum, so callers pass the sums unrounded.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessavir {

using Rgb = std::uint32_t;  // 0xRRGGBB
inline constexpr Rgb kBlack = 0x000000;
inline constexpr Rgb kWhite = 0xFFFFFF;
inline constexpr Rgb kOrange = 0xFF8000;
inline constexpr Rgb kRed = 0xFF0000;
inline constexpr Rgb kGrey = 0x808080;
inline constexpr Rgb kSheetGrey = 0xECECEC;
// The platform's default window background; the desktop program paints it as its own.
inline constexpr Rgb kWindowBackground = 0xF0F0F0;
// A brush that fills nothing: closed shapes drawn with it are outlines only.
inline constexpr Rgb kNoBrush = 0xFF000000;

// The settings store colours in blue-green-red order (255 is red).
inline Rgb fromBgr(std::uint32_t bgr) {
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

enum class OpKind { Line, Rect, FillRect, Ellipse, RoundRect, Arc, Text };

struct CanvasOp {
    OpKind kind = OpKind::Line;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // "from" and "to"; the text position is (x1, y1)
    int startX = 0, startY = 0, endX = 0, endY = 0;  // arc rays
    int cornerW = 0, cornerH = 0;                    // rounded rectangle corners
    Rgb pen = kBlack;
    int penWidth = 1;  // pixels
    Rgb brush = kWhite;
    std::string text;  // UTF-8
    int fontSize = 9;
    int angle = 0;  // tenths of a degree
};

// A rectangle of whole pixels.
struct PixelArea {
    int left = 0, top = 0, width = 0, height = 0;
};

// Converts a real canvas coordinate to a pixel: truncation toward zero, clamped so that absurd
// values cannot overflow.
int toPixel(double v);

class Canvas {
  public:
    // Geometry inside the parent area (for 画板: inside 画板1).
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    // The part of the parent in which the canvas shows, in the parent's coordinates; all of the
    // canvas when unset. Placing the canvas shows all of it again.
    std::optional<PixelArea> shownArea;

    void clear() {
        ops_.clear();
        ++revision_;
    }
    void setBackground(Rgb c) {
        background_ = c;
        ++revision_;
    }
    void setPen(Rgb c) { pen_ = c; }
    void setPenWidth(int w) { penWidth_ = w; }
    void setBrush(Rgb c) { brush_ = c; }
    void setTextColor(Rgb c) { textColor_ = c; }
    void setFont(int size, int angle) {
        fontSize_ = size;
        angle_ = angle;
    }
    void setGeometry(int l, int t, int w, int h) {
        left = l;
        top = t;
        width = w;
        height = h;
        shownArea.reset();
        ++revision_;
    }
    void setShownArea(PixelArea area) {
        shownArea = area;
        ++revision_;
    }

    void drawLine(double x1, double y1, double x2, double y2);
    void drawRect(double x1, double y1, double x2, double y2);
    void fillRect(double x1, double y1, double x2, double y2);
    void drawEllipse(double x1, double y1, double x2, double y2);
    void drawRoundRect(double x1, double y1, double x2, double y2, double cornerW, double cornerH);
    // Counter-clockwise on screen from the ray through the start point to the ray through the end.
    void drawArc(double x1, double y1, double x2, double y2, double sx, double sy, double ex,
                 double ey);
    void writeText(double x, double y, const std::string& text);
    // Records an operation as it stands, such as one copied from another canvas.
    void append(const CanvasOp& op) {
        ops_.push_back(op);
        ++revision_;
    }

    const std::vector<CanvasOp>& ops() const { return ops_; }
    Rgb background() const { return background_; }
    Rgb pen() const { return pen_; }
    int penWidth() const { return penWidth_; }
    Rgb brush() const { return brush_; }
    // Changes whenever what the canvas shows changes; lets a view repaint only when needed.
    std::uint64_t revision() const { return revision_; }

  private:
    CanvasOp& add(OpKind kind, double x1, double y1, double x2, double y2);

    std::vector<CanvasOp> ops_;
    Rgb background_ = kWhite;
    Rgb pen_ = kBlack;
    int penWidth_ = 1;
    Rgb brush_ = kWhite;
    Rgb textColor_ = kBlack;
    int fontSize_ = 9;
    int angle_ = 0;
    std::uint64_t revision_ = 0;
};

// The part of a nested canvas that its parent shows, in the parent's coordinates: the canvas's
// own rectangle cut down to its shown area. Empty (width or height 0) when nothing shows.
PixelArea shownPartOf(const Canvas& canvas);

}  // namespace tessavir
