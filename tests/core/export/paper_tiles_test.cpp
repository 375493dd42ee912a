// A dieline on office paper: true size over sheets that overlap and carry the marks to join them,
// or scaled down to one sheet with its scale said; a drawing too large is refused, not tiled.

#include "core/export/paper_tiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "core/export/drawing_page.h"

namespace tessavir {
namespace {

// A4's printable area with 10 mm margins.
constexpr double kA4Width = 190, kA4Height = 277;
constexpr double kWindowHeight = kA4Height - kTileFooter;

TEST(PaperTiles, SheetsNeededForTheDrawing) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        double width, height;
        TilingResult result;
        int columns, rows;
    };
    const Case cases[] = {
        {"small box on one sheet", 150, 100, TilingResult::Ok, 1, 1},
        {"exactly one sheet", kA4Width, kWindowHeight, TilingResult::Ok, 1, 1},
        {"nothing drawn", 0, 0, TilingResult::Ok, 1, 1},
        {"carton over 2 × 3 sheets", 350, 700, TilingResult::Ok, 2, 3},
        {"a millimetre more than a sheet", kA4Width + 1, 100, TilingResult::Ok, 2, 1},
        {"20 m flat", 20000, 1000, TilingResult::TooManyPages, 0, 0},
        {"endless", inf, 100, TilingResult::TooManyPages, 0, 0},
        {"not a number", std::nan(""), 100, TilingResult::TooManyPages, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TiledPrint t = tileDrawing(c.width, c.height, kA4Width, kA4Height);
        EXPECT_EQ(t.result, c.result);
        EXPECT_EQ(t.columns, c.columns);
        EXPECT_EQ(t.rows, c.rows);
        EXPECT_EQ(t.tiles.size(), static_cast<size_t>(c.columns * c.rows));
    }
    // The refusal says how many sheets it would have taken: 112 across, 4 down.
    EXPECT_EQ(tileDrawing(20000, 1000, kA4Width, kA4Height).pagesNeeded, 112 * 4);
    EXPECT_EQ(tileDrawing(100, 100, 25, 60).result, TilingResult::PaperTooSmall);
    EXPECT_EQ(tileDrawing(100, 100, -5, std::nan("")).result, TilingResult::PaperTooSmall);
}

// Marks drawn in a tile's picture, in the drawing's coordinates: the circles of its crosses.
std::set<std::pair<long, long>> crossesOf(const PrintTile& t) {
    std::set<std::pair<long, long>> out;
    for (const PageItem& item : t.marks.items)
        for (const DieArc& a : item.arcs)
            out.insert({std::lround((a.centre.x + t.shift.x) * 1000),
                        std::lround((a.centre.y + t.shift.y) * 1000)});
    return out;
}

std::string labelOf(const PrintTile& t) {
    for (const PageItem& item : t.marks.items)
        if (item.kind == PageItemKind::Label) return item.text.text;
    return {};
}

TEST(PaperTiles, SheetsCoverTheDrawingOverlapAndShareTheirCrosses) {
    const TiledPrint t = tileDrawing(350, 700, kA4Width, kA4Height);
    ASSERT_EQ(t.tiles.size(), 6u);
    for (const PrintTile& tile : t.tiles) {
        SCOPED_TRACE(tile.number);
        EXPECT_EQ(tile.number, tile.row * 2 + tile.column + 1);
        // The window is the sheet above its footer; the last ones reach the drawing's far edges.
        EXPECT_DOUBLE_EQ(tile.window.bottomRight.x, kA4Width);
        EXPECT_DOUBLE_EQ(tile.window.bottomRight.y, kWindowHeight);
        EXPECT_DOUBLE_EQ(tile.shift.x, tile.column * (kA4Width - kTileOverlap));
        EXPECT_DOUBLE_EQ(tile.shift.y, tile.row * (kWindowHeight - kTileOverlap));
    }
    EXPECT_GE(t.tiles[5].shift.x + kA4Width, 350);
    EXPECT_GE(t.tiles[5].shift.y + kWindowHeight, 700);
    EXPECT_EQ(labelOf(t.tiles[1]).rfind("第 2/6 页（第 1 行，第 2 列）", 0), 0u)
        << labelOf(t.tiles[1]);
    EXPECT_EQ(labelOf(t.tiles[4]).rfind("第 5/6 页（第 3 行，第 1 列）", 0), 0u);

    // Neighbours across and down show the same crosses at the same places of the drawing.
    const std::pair<int, int> neighbours[] = {{0, 1}, {2, 3}, {4, 5}, {0, 2}, {2, 4}, {1, 3}};
    for (auto [a, b] : neighbours) {
        std::set<std::pair<long, long>> shared;
        for (const auto& c : crossesOf(t.tiles[a]))
            if (crossesOf(t.tiles[b]).count(c)) shared.insert(c);
        EXPECT_GE(shared.size(), 2u) << a << " and " << b;
    }
    // A single sheet needs no joining: no crosses, no instructions.
    const TiledPrint one = tileDrawing(100, 100, kA4Width, kA4Height);
    EXPECT_TRUE(crossesOf(one.tiles[0]).empty());
    EXPECT_EQ(labelOf(one.tiles[0]), "第 1/1 页（第 1 行，第 1 列）");
}

DieDrawing flat(double width, double height) {
    DieDrawing d;
    d.width = width;
    d.height = height;
    d.lines = {{LineKind::Cut, {0, 0}, {width, height}}};
    return d;
}

std::string scaleOf(const PagePicture& p) {
    for (const PageItem& item : p.items)
        if (item.kind == PageItemKind::Label && item.text.text.starts_with("刀模图  比例"))
            return item.text.text;
    return {};
}

TEST(PaperTiles, OnePageScalesTheDrawingDownAndSaysHowFar) {
    const struct {
        double width, height;
        const char* scale;
    } cases[] = {
        {120, 100, "刀模图  比例 1:1"},
        {400, 300, "刀模图  比例 1:2.5"},  // 1:2 would need 200 mm across
        {20000, 1000, "刀模图  比例 1:200"},
    };
    for (const auto& c : cases) {
        const PagePicture p = dielineOnOnePage(flat(c.width, c.height), kA4Width, kA4Height);
        EXPECT_EQ(scaleOf(p), c.scale) << c.width;
        EXPECT_LE(p.width, kA4Width);
        EXPECT_LE(p.height, kA4Height);
    }
}

}  // namespace
}  // namespace tessavir
