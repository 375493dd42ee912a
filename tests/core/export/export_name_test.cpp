// The name an export suggests: style, sizes and extension, whatever the texts hold.

#include "core/export/export_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessavir {
namespace {

TEST(ExportFileName, FromStyleSizesAndTag) {
    struct Case {
        const char* what;
        std::string style;
        std::vector<std::string> sizes;
        std::string tag;
        std::string extension;
        std::string expected;
    };
    const Case cases[] = {
        {"box", "上盖扣底", {"120", "70", "45"}, "", "dxf", "上盖扣底_120x70x45.dxf"},
        {"flat", "平面", {"200", "150"}, "", "png", "平面_200x150.png"},
        {"proof",
         "上下盖",
         {"150", "120", "120"},
         "拼版图",
         "pdf",
         "上下盖_150x120x120_拼版图.pdf"},
        {"decimals kept as shown",
         "飞机盒",
         {"120.5", "70", "45"},
         "",
         "svg",
         "飞机盒_120.5x70x45.svg"},
        {"a slash in the style", "扣底/挂钩", {"1", "2", "3"}, "", "cf2", "扣底-挂钩_1x2x3.cf2"},
        {"every forbidden character",
         "a\\b:c*d?e\"f<g>h|i",
         {"1"},
         "",
         "dxf",
         "a-b-c-d-e-f-g-h-i_1.dxf"},
        {"control characters",
         std::string("盒\t型\x1b") + "\x7f",
         {"9"},
         "",
         "dxf",
         "盒-型--_9.dxf"},
        {"forbidden characters in a size", "盒", {"12/3", "4"}, "", "dxf", "盒_12-3x4.dxf"},
        {"blanks around the parts", "  盒 型 ", {" 12", "4 "}, "", "dxf", "盒 型_12x4.dxf"},
        {"one size empty: no size", "上盖扣底", {"120", "", "45"}, "", "dxf", "上盖扣底.dxf"},
        {"only blanks: no size", "上盖扣底", {"120", "  ", "45"}, "", "dxf", "上盖扣底.dxf"},
        {"no sizes at all", "上盖扣底", {}, "", "dxf", "上盖扣底.dxf"},
        {"empty sizes of a proof", "上盖扣底", {"", ""}, "拼版图", "pdf", "上盖扣底_拼版图.pdf"},
        {"nothing but the extension", "", {""}, "", "dxf", "tessavir.dxf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(exportFileName(c.style, c.sizes, c.tag, c.extension), c.expected) << c.what;
}

}  // namespace
}  // namespace tessavir
