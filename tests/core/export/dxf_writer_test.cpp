// The DXF read back as a CAD program reads it: its structure, its layers, and every entity
// against the dieline it was written from.

#include "core/export/dxf_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "../support/dxf_reader.h"
#include "core/export/die_drawing.h"
#include "style_defaults.h"

namespace tessavir {
namespace {

using testing::DxfEntity;
using testing::DxfFile;
using testing::readDxf;

constexpr double kExact = 0.0005;  // written to a ten-thousandth, exact to a thousandth

const char* layerOf(LineKind k) {
    return k == LineKind::Cut ? "CUT" : k == LineKind::Crease ? "CREASE" : "DIM";
}

// The entities in the order written: lines, then arcs and circles, then texts.
void expectSameEntities(const DieDrawing& d, const DxfFile& f) {
    std::vector<const DxfEntity*> lines, arcs, texts;
    for (const DxfEntity& e : f.entities)
        (e.type == "LINE" ? lines : e.type == "TEXT" ? texts : arcs).push_back(&e);
    ASSERT_EQ(lines.size(), d.lines.size());
    ASSERT_EQ(arcs.size(), d.arcs.size());
    ASSERT_EQ(texts.size(), d.texts.size() + d.title.size());
    const double h = d.height;  // DXF's y points up
    for (size_t i = 0; i < d.lines.size(); ++i) {
        const DieLine& l = d.lines[i];
        const DxfEntity& e = *lines[i];
        EXPECT_EQ(e.text(8), layerOf(l.kind)) << i;
        EXPECT_NEAR(e.number(10), l.a.x, kExact) << i;
        EXPECT_NEAR(e.number(20), h - l.a.y, kExact) << i;
        EXPECT_NEAR(e.number(11), l.b.x, kExact) << i;
        EXPECT_NEAR(e.number(21), h - l.b.y, kExact) << i;
    }
    for (size_t i = 0; i < d.arcs.size(); ++i) {
        const DieArc& a = d.arcs[i];
        const DxfEntity& e = *arcs[i];
        EXPECT_EQ(e.type, isWholeCircle(a) ? "CIRCLE" : "ARC") << i;
        EXPECT_EQ(e.text(8), layerOf(a.kind)) << i;
        EXPECT_NEAR(e.number(10), a.centre.x, kExact) << i;
        EXPECT_NEAR(e.number(20), h - a.centre.y, kExact) << i;
        EXPECT_NEAR(e.number(40), a.radius, kExact) << i;
        if (isWholeCircle(a)) continue;
        EXPECT_NEAR(e.number(50), a.startDeg, 1e-6) << i;
        EXPECT_NEAR(e.number(51), a.endDeg, 1e-6) << i;
    }
    // The marks' labels on the dimensions' layer, the title block on its own.
    for (size_t i = 0; i < texts.size(); ++i) {
        const bool title = i >= d.texts.size();
        const DieText& t = title ? d.title[i - d.texts.size()] : d.texts[i];
        EXPECT_EQ(texts[i]->text(8), title ? "TITLE" : "DIM");
        EXPECT_NEAR(texts[i]->number(20), h - t.topLeft.y - t.height, kExact);
    }
}

using DxfWriterTest = testing::StyleDefaults;

TEST_F(DxfWriterTest, EveryStyleAtItsDefaultsReadsBackEntityForEntity) {
    for (int style = 0; style < kStyleCount; ++style) {
        SCOPED_TRACE(style);
        const DieDrawing d = dieDrawing(styleFromIndex(style), defaultsOf(style));
        const DxfFile f = readDxf(dxfOf(d));
        ASSERT_EQ(f.error, "");
        EXPECT_EQ(f.header.at("$ACADVER"), "AC1009");
        EXPECT_EQ(f.header.at("$INSUNITS"), "4");
        for (const char* layer : {"CUT", "CREASE", "DIM", "TITLE"})
            EXPECT_NE(std::find(f.layers.begin(), f.layers.end(), layer), f.layers.end()) << layer;
        expectSameEntities(d, f);
    }
}

TEST_F(DxfWriterTest, ReverseTuckCutOutlineSpans555By390FromTheOrigin) {
    const DxfFile f = readDxf(dxfOf(dieDrawing(BoxStyle::ReverseTuck, defaultsOf(0))));
    ASSERT_EQ(f.error, "");
    double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
    auto add = [&](double x, double y) {
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    };
    int lines = 0, arcs = 0;
    for (const DxfEntity& e : f.entities) {
        if (e.text(8) != "CUT") continue;
        if (e.type == "LINE") {
            ++lines;
            add(e.number(10), e.number(20));
            add(e.number(11), e.number(21));
        } else if (e.type == "ARC") {
            ++arcs;
            const double r = e.number(40), pi = std::acos(-1.0);
            for (int code : {50, 51})
                add(e.number(10) + r * std::cos(e.number(code) * pi / 180),
                    e.number(20) + r * std::sin(e.number(code) * pi / 180));
        }
    }
    EXPECT_EQ(arcs, 4);  // the tuck flaps' rounded corners
    EXPECT_GT(lines, 20);
    EXPECT_NEAR(left, 0, kExact);
    EXPECT_NEAR(bottom, 0, kExact);
    EXPECT_NEAR(right - left, 555, kExact);
    EXPECT_NEAR(top - bottom, 390, kExact);
}

TEST_F(DxfWriterTest, DrawingIsFlippedNotMirrored) {
    // The top tuck flap lies at the top of the drawing: with y upward, above everything else,
    // and its left corner arc still runs counter-clockwise from the top edge to the side.
    const DxfFile f = readDxf(dxfOf(dieDrawing(BoxStyle::ReverseTuck, defaultsOf(0))));
    const DxfEntity* topLeft = nullptr;
    for (const DxfEntity& e : f.entities)
        if (e.type == "ARC" && std::fabs(e.number(10) - 20) < kExact &&
            std::fabs(e.number(20) - 385) < kExact)
            topLeft = &e;
    ASSERT_NE(topLeft, nullptr);
    EXPECT_NEAR(topLeft->number(50), 90, 1e-6);
    EXPECT_NEAR(topLeft->number(51), 180, 1e-6);
}

TEST_F(DxfWriterTest, ChineseLabelsAreWrittenAsUnicodeEscapes) {
    const DxfFile f = readDxf(dxfOf(dieDrawing(BoxStyle::TuckTopLockBottom, defaultsOf(2))));
    std::vector<std::string> labels;
    for (const DxfEntity& e : f.entities)
        if (e.type == "TEXT") labels.push_back(e.text(1));
    // 盒长 150
    EXPECT_NE(std::find(labels.begin(), labels.end(), "\\U+76D2\\U+957F 150"), labels.end());
}

// A control character in a label would end the group's line: it is written as '?'.
TEST_F(DxfWriterTest, ControlCharactersInALabelKeepTheFileReadable) {
    DieDrawing d = dieDrawing(BoxStyle::TuckTopLockBottom, defaultsOf(2));
    const size_t before = d.texts.size();
    d.texts.push_back({{0, 0}, 5, "A\nB\x1b\x7f\r长"});
    const DxfFile f = readDxf(dxfOf(d));
    ASSERT_EQ(f.error, "");
    std::vector<std::string> labels;
    for (const DxfEntity& e : f.entities)
        if (e.type == "TEXT") labels.push_back(e.text(1));
    ASSERT_EQ(labels.size(), before + 1 + d.title.size());
    EXPECT_EQ(labels[before], "A?B???\\U+957F");
}

}  // namespace
}  // namespace tessavir
