#include "core/export/paper_tiles.h"

#include <cmath>
#include <limits>

#include "core/export/drawing_page.h"

namespace tessavir {
namespace {

constexpr double kCropMark = 6;       // length of each arm of a corner mark
constexpr double kCrossRadius = 2.5;  // of a registration cross's circle
constexpr double kCrossArm = 4.5;
constexpr double kCaptionText = 3.5;
constexpr PagePen kMarkPen{kBlack, 0.15, 0};
constexpr PagePen kJoinPen{0x808080, 0.2, 2};

// How many windows, each `step` after the one before, cover `extent`; endless for an extent
// that is not a number, which no count of sheets shows.
double windowsAlong(double extent, double window, double step) {
    if (std::isnan(extent)) return std::numeric_limits<double>::infinity();
    if (extent <= window) return 1;
    return 1 + std::ceil((extent - window) / step);
}

void addCropMarks(PagePicture& p, const PageRect& w) {
    const double x[2] = {w.topLeft.x, w.bottomRight.x};
    const double y[2] = {w.topLeft.y, w.bottomRight.y};
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            const double dx = i == 0 ? kCropMark : -kCropMark;
            const double dy = j == 0 ? kCropMark : -kCropMark;
            addLine(p, kMarkPen, {x[i], y[j]}, {x[i] + dx, y[j]});
            addLine(p, kMarkPen, {x[i], y[j]}, {x[i], y[j] + dy});
        }
    }
}

void addCross(PagePicture& p, DiePoint c) {
    addArc(p, kMarkPen, {LineKind::Dimension, c, kCrossRadius, 0, 360});
    addLine(p, kMarkPen, {c.x - kCrossArm, c.y}, {c.x + kCrossArm, c.y});
    addLine(p, kMarkPen, {c.x, c.y - kCrossArm}, {c.x, c.y + kCrossArm});
}

bool inside(DiePoint q, const PageRect& r) {
    return q.x >= r.topLeft.x && q.x <= r.bottomRight.x && q.y >= r.topLeft.y &&
           q.y <= r.bottomRight.y;
}

}  // namespace

std::string tileCaption(const PrintTile& tile, int pages) {
    return "第 " + std::to_string(tile.number) + "/" + std::to_string(pages) + " 页（第 " +
           std::to_string(tile.row + 1) + " 行，第 " + std::to_string(tile.column + 1) + " 列）";
}

TiledPrint tileDrawing(double width, double height, double pageWidth, double pageHeight) {
    TiledPrint out;
    const double windowWidth = pageWidth, windowHeight = pageHeight - kTileFooter;
    // Each sheet must show more of the drawing than the overlaps it shares on both sides.
    if (!(windowWidth > 3 * kTileOverlap && windowHeight > 3 * kTileOverlap)) {
        out.result = TilingResult::PaperTooSmall;
        return out;
    }
    const double stepX = windowWidth - kTileOverlap, stepY = windowHeight - kTileOverlap;
    const double columns = windowsAlong(width, windowWidth, stepX);
    const double rows = windowsAlong(height, windowHeight, stepY);
    out.pagesNeeded = columns * rows;
    if (!(out.pagesNeeded <= kMostTiles)) {
        out.result = TilingResult::TooManyPages;
        return out;
    }
    out.columns = static_cast<int>(columns);
    out.rows = static_cast<int>(rows);
    const int pages = out.rows * out.columns;

    // Registration crosses in the middle of every overlap, a third and two thirds along it, in
    // the drawing's coordinates: every sheet that shows one shows it at the same place of the
    // drawing.
    std::vector<DiePoint> crosses;
    for (int r = 0; r < out.rows; ++r)
        for (int c = 0; c < out.columns; ++c) {
            const double left = c * stepX, top = r * stepY;
            for (double along : {1.0 / 3, 2.0 / 3}) {
                if (c + 1 < out.columns)
                    crosses.push_back(
                        {left + stepX + kTileOverlap / 2, top + along * windowHeight});
                if (r + 1 < out.rows)
                    crosses.push_back({left + along * windowWidth, top + stepY + kTileOverlap / 2});
            }
        }

    for (int r = 0; r < out.rows; ++r) {
        for (int c = 0; c < out.columns; ++c) {
            PrintTile& t = out.tiles.emplace_back();
            t.number = r * out.columns + c + 1;
            t.row = r;
            t.column = c;
            t.window = {{0, 0}, {windowWidth, windowHeight}};
            t.shift = {c * stepX, r * stepY};
            t.marks = {pageWidth, pageHeight, {}, {}};
            addCropMarks(t.marks, t.window);
            // Where the next sheet's trimmed edge is laid.
            if (c + 1 < out.columns) addLine(t.marks, kJoinPen, {stepX, 0}, {stepX, windowHeight});
            if (r + 1 < out.rows) addLine(t.marks, kJoinPen, {0, stepY}, {windowWidth, stepY});
            for (DiePoint q : crosses) {
                const DiePoint at{q.x - t.shift.x, q.y - t.shift.y};
                if (inside(at, t.window)) addCross(t.marks, at);
            }
            std::string caption = tileCaption(t, pages);
            if (pages > 1) caption += "  沿角线裁去白边，对准十字标记，贴在虚线上";
            addLabel(t.marks,
                     {{0, windowHeight + (kTileFooter - kCaptionText) / 2}, kCaptionText, caption},
                     kBlack);
        }
    }
    return out;
}

PagePicture dielineOnOnePage(const DieDrawing& d, double pageWidth, double pageHeight) {
    return drawingPagePicture(d, drawingPageWithin(d, pageWidth, pageHeight));
}

}  // namespace tessavir
