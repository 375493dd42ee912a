// The SVG page: true size in millimetres, the kinds in their colours, and the legend.

#include "core/export/svg_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "core/export/die_drawing.h"
#include "core/export/drawing_page.h"
#include "core/export/number_text.h"
#include "core/export/svg_text.h"
#include "style_defaults.h"

namespace tessavir {
namespace {

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

using SvgWriterTest = testing::StyleDefaults;

TEST_F(SvgWriterTest, PageAtTrueSizeWithEveryRuleAndTheLegend) {
    const DieDrawing d = dieDrawing(BoxStyle::HangerBox, defaultsOf(3));
    const DrawingPage page = drawingPage(d);
    const std::string svg = svgOf(d);
    // The flat (555 × 330) with its marks, margins and legend fits the page.
    EXPECT_GT(page.width, 555 + 2 * 10);
    EXPECT_GT(page.height, 330 + 2 * 10);
    EXPECT_NE(svg.find("width=\"" + millimetreText(page.width) + "mm\""), std::string::npos);
    EXPECT_NE(svg.find("viewBox=\"0 0 " + millimetreText(page.width) + " "), std::string::npos);

    size_t rules = d.lines.size() + page.legend.size();
    EXPECT_EQ(count(svg, "<line "), rules);
    EXPECT_EQ(count(svg, "<path "), d.arcs.size());
    EXPECT_EQ(count(svg, "stroke=\"#D00000\""), 2u);  // the cuts and their legend sample
    EXPECT_EQ(count(svg, "stroke=\"#0050C8\""), 2u);
    for (const char* label : {"刀线（裁切）", "压痕线（折叠）", "尺寸标注", "挂盒", "555 × 330 mm"})
        EXPECT_NE(svg.find(label), std::string::npos) << label;
}

// Texts reach the file as an XML parser accepts them: reserved characters as entities, and
// characters that XML 1.0 does not allow (an escape pasted into a press name) left out.
TEST_F(SvgWriterTest, EveryTextIsWellFormedXml) {
    const std::pair<std::string, std::string> cases[] = {
        {"自定A机", "自定A机"},
        {"A&B <C> \"D\"", "A&amp;B &lt;C&gt; &quot;D&quot;"},
        {"A\x1b[31mB", "A[31mB"},
        {std::string("A\0B", 3), "AB"},
        {"\x01\x08\x0b\x0c\x1f\x7f", "\x7f"},
        {"tab\tline\nend\r", "tab\tline\nend\r"},
        {"\xef\xbf\xbe\xef\xbf\xbf!", "!"},        // U+FFFE and U+FFFF
        {"\xff\xfe", "\xef\xbf\xbd\xef\xbf\xbd"},  // bytes that are not UTF-8 as U+FFFD
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(svgEscaped(text), written) << text;

    // On the page too: no control character reaches the file.
    DieDrawing d = dieDrawing(BoxStyle::HangerBox, defaultsOf(3));
    d.texts.push_back({{0, 0}, 5, "N\x1bN"});
    const std::string svg = svgOf(d);
    EXPECT_EQ(svg.find('\x1b'), std::string::npos);
    EXPECT_NE(svg.find(">NN</text>"), std::string::npos);
}

TEST(NumberText, MillimetresToATenThousandthWithoutTrailingZeros) {
    const std::pair<double, const char*> cases[] = {
        {555, "555"},    {12.5, "12.5"},   {1.0 / 3, "0.3333"},
        {-0.00001, "0"}, {-2.25, "-2.25"}, {1e15, "1000000000000000"}};
    for (auto [v, text] : cases) EXPECT_EQ(millimetreText(v), text) << v;
}

}  // namespace
}  // namespace tessavir
