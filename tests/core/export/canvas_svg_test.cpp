// The drawing area as SVG: each operation of the display list as the element that covers the
// same pixels, the inner canvas clipped at its place, and texts kept as text.

#include "core/export/canvas_svg.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tessavir::testing {
namespace {

struct Drawn {
    const char* what;
    std::function<void(Canvas&)> draw;
    std::string element;  // expected within the file
};

TEST(CanvasSvg, EachOperationCoversThePixelsTheScreenCovers) {
    const Drawn cases[] = {
        {"line through pixel centres", [](Canvas& c) { c.drawLine(60, 655, 660, 655); },
         "<line x1=\"60.5\" y1=\"655.5\" x2=\"660.5\" y2=\"655.5\" stroke=\"#000000\"/>"},
        {"wide pen",
         [](Canvas& c) {
             c.setPenWidth(2);
             c.drawLine(60, 55, 60, 655);
         },
         "stroke-width=\"2\""},
        {"outlined rectangle: x1..x2-1",
         [](Canvas& c) {
             c.setPen(kOrange);
             c.setBrush(kNoBrush);
             c.drawRect(60, 100, 160, 655);
         },
         "<rect x=\"60.5\" y=\"100.5\" width=\"99\" height=\"554\" fill=\"none\" "
         "stroke=\"#FF8000\"/>"},
        {"filled rectangle",
         [](Canvas& c) {
             c.setBrush(kSheetGrey);
             c.fillRect(0, 0, 400, 300);
         },
         "<rect x=\"0\" y=\"0\" width=\"400\" height=\"300\" fill=\"#ECECEC\"/>"},
        {"ellipse", [](Canvas& c) { c.drawEllipse(10, 20, 31, 41); },
         "<ellipse cx=\"20.5\" cy=\"30.5\" rx=\"10\" ry=\"10\""},
        {"quarter arc counter-clockwise from 3 o'clock to 12",
         [](Canvas& c) { c.drawArc(0, 0, 11, 11, 20, 5, 5, -10); },
         "<path d=\"M10.5 5.5 A5 5 0 0 0 5.5 0.5\""},
        {"text with its top at the point",
         [](Canvas& c) {
             c.setTextColor(0xFF0000);
             c.writeText(545, 15, "没有合适的印刷机 <&>");
         },
         ">没有合适的印刷机 &lt;&amp;&gt;</text>"},
        {"turned text",
         [](Canvas& c) {
             c.setFont(8, -900);
             c.writeText(67, 678, "1230");
         },
         "transform=\"rotate(90 67 678)\""},
    };
    for (const Drawn& c : cases) {
        Canvas area, inner;
        c.draw(area);
        const std::string svg = canvasSvg(area, 720, 720, inner);
        EXPECT_NE(svg.find(c.element), std::string::npos) << c.what << "\n" << svg;
    }
}

TEST(CanvasSvg, InnerCanvasIsClippedAtItsPlace) {
    Canvas area, inner;
    area.setBackground(kWhite);
    inner.setGeometry(60, 250, 400, 405);
    inner.setBackground(kSheetGrey);
    inner.drawLine(0, 0, 1000, 0);
    const std::string svg = canvasSvg(area, 720, 720, inner);
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("width=\"720\" height=\"720\" viewBox=\"0 0 720 720\""), std::string::npos);
    const size_t nested =
        svg.find("<svg x=\"60\" y=\"250\" width=\"400\" height=\"405\" overflow=\"hidden\">");
    ASSERT_NE(nested, std::string::npos);
    EXPECT_LT(nested, svg.find("<line"));
    EXPECT_NE(svg.find("fill=\"#ECECEC\"", nested), std::string::npos);
    inner.visible = false;
    EXPECT_EQ(canvasSvg(area, 720, 720, inner).find("overflow"), std::string::npos);
}

TEST(CanvasSvg, InnerCanvasLargerThanTheFrameIsCutOffWhereItsWindowIs) {
    Canvas area, inner;
    inner.setGeometry(30, 20, 700, 700);
    inner.setShownArea({60, 55, 600, 600});
    inner.drawLine(0, 0, 700, 700);
    const std::string svg = canvasSvg(area, 720, 720, inner);
    const size_t nested =
        svg.find("<svg x=\"60\" y=\"55\" width=\"600\" height=\"600\" overflow=\"hidden\">");
    ASSERT_NE(nested, std::string::npos) << svg;
    // The inner canvas keeps its own place; only the viewport is cut.
    EXPECT_LT(nested, svg.find("<g transform=\"translate(-30 -35)\">"));
    inner.setShownArea({800, 800, 10, 10});  // nothing of it in view
    EXPECT_EQ(canvasSvg(area, 720, 720, inner).find("overflow"), std::string::npos);
}

}  // namespace
}  // namespace tessavir::testing
