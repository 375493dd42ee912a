// The canvas paints exactly the pixels the drawing calls name.

#include "gui/canvas_widget.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>

namespace tessavir::gui {
namespace {

// Replays recorded drawing calls into an off-screen image and compares single pixels with exact
// colours. A test records calls on a Canvas, paint() renders them through a CanvasWidget, and the
// returned QImage is read directly or scanned with anyPixel(). The background test renders its own
// widget instead, because it needs that widget's palette. Expectations without a setBackground()
// call rely on a white background and a black pen.
constexpr QRgb kWhitePixel = 0xFFFFFFFF;
constexpr QRgb kBlackPixel = 0xFF000000;

// The magenta fill marks pixels the widget leaves unpainted: they match neither black nor white.
// Format_RGB32 reads back with alpha 0xFF, so colours compare exactly with the constants above.
// The widget gets the canvas by address, and the caller's canvas outlives it.
QImage paint(const Canvas& canvas, int width = 60, int height = 60) {
    CanvasWidget widget;
    widget.setCanvas(&canvas);
    widget.resize(width, height);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
}

// QRect's bottom() and right() are inclusive, hence <=: QRect(10, 10, 10, 10) covers 10 to 19 both
// ways. The area must lie inside the image, as QImage::pixel() has no meaningful result outside
// it.
bool anyPixel(const QImage& image, QRect area, QRgb colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == colour) return true;
    return false;
}

TEST(CanvasWidget, LineCoversItsStartButNotItsEnd) {
    Canvas canvas;
    canvas.drawLine(5, 5, 15, 5);
    canvas.drawLine(20, 5, 20, 15);
    const QImage image = paint(canvas);
    EXPECT_EQ(image.pixel(5, 5), kBlackPixel);
    EXPECT_EQ(image.pixel(14, 5), kBlackPixel);
    EXPECT_EQ(image.pixel(15, 5), kWhitePixel);
    EXPECT_EQ(image.pixel(4, 5), kWhitePixel);
    EXPECT_EQ(image.pixel(20, 5), kBlackPixel);
    EXPECT_EQ(image.pixel(20, 14), kBlackPixel);
    EXPECT_EQ(image.pixel(20, 15), kWhitePixel);
    EXPECT_EQ(image.pixel(10, 6), kWhitePixel);  // one pixel wide, no antialiasing
    EXPECT_EQ(image.pixel(10, 4), kWhitePixel);
}

TEST(CanvasWidget, RectangleCoversUpToButNotIncludingItsSecondCorner) {
    Canvas canvas;
    canvas.setBrush(0xFF0000);
    // The corners (40, 40) and (30, 30) have to be sorted first, giving pixels 30 to 39. The
    // outline lies inside that range, so 39 is black and 40 is still background.
    canvas.drawRect(40, 40, 30, 30);  // corners in any order
    const QImage image = paint(canvas);
    EXPECT_EQ(image.pixel(30, 30), kBlackPixel);
    EXPECT_EQ(image.pixel(39, 30), kBlackPixel);
    EXPECT_EQ(image.pixel(30, 39), kBlackPixel);
    EXPECT_EQ(image.pixel(39, 39), kBlackPixel);
    EXPECT_EQ(image.pixel(40, 40), kWhitePixel);
    EXPECT_EQ(image.pixel(40, 35), kWhitePixel);
    EXPECT_EQ(image.pixel(35, 35), 0xFFFF0000u);  // filled with the brush
}

TEST(CanvasWidget, FillRectHasNoOutline) {
    Canvas canvas;
    // Brush colours are 0xRRGGBB without alpha: 0x0000FF reads back as opaque blue, 0xFF0000FF.
    canvas.setBrush(0x0000FF);
    canvas.fillRect(45, 45, 50, 50);
    const QImage image = paint(canvas);
    EXPECT_EQ(image.pixel(45, 45), 0xFF0000FFu);
    EXPECT_EQ(image.pixel(49, 49), 0xFF0000FFu);
    EXPECT_EQ(image.pixel(50, 50), kWhitePixel);
}

TEST(CanvasWidget, ArcRunsCounterClockwiseFromStartRayToEndRay) {
    Canvas canvas;
    // The top-left quarter of the circle in the box (10, 10)-(30, 30): from the top point
    // counter-clockwise to the left point.
    canvas.drawArc(10, 10, 30, 30, 20, 10, 10, 20);
    const QImage image = paint(canvas);
    EXPECT_TRUE(anyPixel(image, QRect(10, 10, 10, 10), kBlackPixel));
    // The scan starts at 22, not at the centre line x = 20, so the pixels around the arc's start
    // point don't count as the right half.
    EXPECT_FALSE(anyPixel(image, QRect(22, 10, 10, 22), kBlackPixel));  // right half
    EXPECT_FALSE(anyPixel(image, QRect(10, 22, 22, 10), kBlackPixel));  // bottom half
    // The opposite direction takes the other three quarters.
    Canvas other;
    other.drawArc(10, 10, 30, 30, 10, 20, 20, 10);
    const QImage rest = paint(other);
    EXPECT_TRUE(anyPixel(rest, QRect(22, 22, 9, 9), kBlackPixel));
    // A circle of radius 10 around (20, 20) passes near (13, 13) on this diagonal, inside the
    // scanned 11 to 16, so a full circle would be caught here.
    EXPECT_FALSE(anyPixel(rest, QRect(11, 11, 6, 6), kBlackPixel));
}

TEST(CanvasWidget, EllipseStaysInsideItsBox) {
    Canvas canvas;
    canvas.drawEllipse(10, 10, 30, 20);
    const QImage image = paint(canvas);
    // The box runs from 10 up to 30, so columns 10 and 29 must both be touched while column 30 and
    // row 20 stay clear.
    EXPECT_TRUE(anyPixel(image, QRect(10, 10, 1, 10), kBlackPixel));
    EXPECT_TRUE(anyPixel(image, QRect(29, 10, 1, 10), kBlackPixel));
    EXPECT_FALSE(anyPixel(image, QRect(30, 10, 1, 10), kBlackPixel));
    EXPECT_FALSE(anyPixel(image, QRect(10, 20, 20, 1), kBlackPixel));
}

TEST(CanvasWidget, WindowBackgroundIsTheWidgetsOwnColour) {
    Canvas canvas;
    canvas.setBackground(kWindowBackground);
    CanvasWidget widget;
    widget.setCanvas(&canvas);
    widget.resize(10, 10);
    QImage image(10, 10, QImage::Format_RGB32);
    widget.render(&image);
    EXPECT_EQ(QColor(image.pixel(5, 5)), widget.palette().color(QPalette::Window));
}

TEST(CanvasWidget, TextIsDrawnBelowAndRightOfItsPoint) {
    Canvas canvas;
    canvas.writeText(20, 20, "默认纸纹方向");
    const QImage image = paint(canvas, 120, 60);
    EXPECT_FALSE(anyPixel(image, QRect(0, 0, 120, 19), kBlackPixel));
    EXPECT_FALSE(anyPixel(image, QRect(0, 0, 19, 60), kBlackPixel));
    bool inked = false;
    // Smoothed glyphs may contain no pure black pixel, so a lightness below half of 255 counts as
    // ink.
    for (int y = 20; y < 40 && !inked; ++y)
        for (int x = 20; x < 110 && !inked; ++x)
            inked = QColor(image.pixel(x, y)).lightness() < 128;
    EXPECT_TRUE(inked);
}

TEST(CanvasWidget, AbsurdCoordinatesPaintQuicklyAndSafely) {
    Canvas canvas;
    // 1e12 is far beyond a 32-bit int, while the 3e5 used below fits one but still dwarfs the
    // image.
    const double far = 1e12;
    canvas.drawLine(-far, -far, far, far);
    canvas.drawRect(-far, -far, far, far);
    canvas.fillRect(far, far, -far, -far);
    canvas.drawEllipse(-far, -far, far, far);
    canvas.drawEllipse(-3e5, -3e5, 3e5, 3e5);
    canvas.drawRoundRect(-far, 0, far, 50, far, -far);
    canvas.drawArc(-far, -far, far, far, 0, 0, 0, 0);
    canvas.drawArc(10, 10, 10, 10, 10, 10, 10, 10);
    canvas.setFont(1000000, 123456);
    canvas.writeText(far, -far, "长");
    canvas.writeText(5, 5, "长宽高");
    canvas.setPenWidth(1 << 30);
    canvas.drawLine(0, 0, 50, 50);
    QElapsedTimer clock;
    // Timing starts after the calls are recorded, so the limit of 2000 ms covers the painting
    // alone.
    clock.start();
    const QImage image = paint(canvas);
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_FALSE(image.isNull());
}

}  // namespace
}  // namespace tessavir::gui
