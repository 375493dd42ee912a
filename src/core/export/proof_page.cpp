#include "core/export/proof_page.h"

#include <algorithm>
#include <cmath>

#include "core/common/numbers.h"

namespace tessavir {
namespace {

constexpr double kMargin = 12;
constexpr double kTitleText = 5;
constexpr double kText = 3.2;
constexpr double kRow = 5.5;
constexpr double kHeadingRow = 7;
constexpr double kColumnGap = 8;
constexpr double kGap = 4;
constexpr double kSampleLength = 10;

struct LegendItem {
    ProofSample sample;
    const char* text;
};
constexpr LegendItem kLegendItems[] = {{ProofSample::Cut, "刀线（裁切）"},
                                       {ProofSample::Crease, "压痕线（折叠）"},
                                       {ProofSample::Paper, "纸张"},
                                       {ProofSample::Sheet, "拼版"}};

// The height at which `text` keeps within `room`, at most kText.
double fittingHeight(const std::string& text, double room) {
    const double unitWidth = labelWidth({{}, 1, text});
    if (unitWidth <= 0 || room <= 0) return kText;
    return std::min(kText, room / unitWidth);
}

double tableHeight(const SheetProof& proof) {
    std::size_t rows = 0;
    for (const ProofSection& s : proof.sections) rows = std::max(rows, s.rows.size());
    return proof.sections.empty() ? 0 : kHeadingRow + kRow * static_cast<double>(rows);
}

void layOutTable(ProofPage& page, const SheetProof& proof, double top) {
    const double count = static_cast<double>(proof.sections.size());
    if (count == 0) return;
    const double columnWidth = (page.width - 2 * kMargin - (count - 1) * kColumnGap) / count;
    double left = kMargin;
    for (const ProofSection& section : proof.sections) {
        const double right = left + columnWidth;
        page.headings.push_back(
            {{left, top + (kHeadingRow - kText - 1.5)}, kText + 0.5, section.heading});
        double y = top + kHeadingRow;
        page.rules.push_back({LineKind::Dimension, {left, y}, {right, y}});
        double captionWidth = 0;
        for (const ProofRow& row : section.rows)
            captionWidth = std::max(captionWidth, labelWidth({{}, kText, row.caption}));
        captionWidth = std::min(captionWidth + 3, columnWidth * 0.45);
        for (const ProofRow& row : section.rows) {
            const double textTop = y + (kRow - kText) / 2;
            ProofCell cell;
            cell.caption = {
                {left, textTop}, fittingHeight(row.caption, captionWidth - 1), row.caption};
            const double valueHeight = fittingHeight(row.value, columnWidth - captionWidth);
            cell.value = {
                {left + captionWidth, textTop + (kText - valueHeight) / 2}, valueHeight, row.value};
            page.cells.push_back(cell);
            y += kRow;
            page.rules.push_back({LineKind::Dimension, {left, y}, {right, y}});
        }
        left = right + kColumnGap;
    }
}

double gridHeight(const ProofGrid& g) {
    if (g.rows.empty()) return 0;
    return kGap + kHeadingRow + kRow * static_cast<double>(1 + g.rows.size());
}

// Each column as wide as its widest text, all of them narrowed alike where the page is too
// narrow; a text too wide for its column is set smaller.
void layOutGrid(ProofPage& page, const ProofGrid& g, double top) {
    if (g.rows.empty() || g.columns.empty()) return;
    const double left = kMargin, right = page.width - kMargin;
    std::vector<double> widths(g.columns.size(), 0);
    const auto widen = [&](std::size_t i, const std::string& text) {
        if (i < widths.size()) widths[i] = std::max(widths[i], labelWidth({{}, kText, text}) + 2);
    };
    for (std::size_t i = 0; i < g.columns.size(); ++i) widen(i, g.columns[i]);
    for (const auto& row : g.rows)
        for (std::size_t i = 0; i < row.size(); ++i) widen(i, row[i]);
    double total = 0;
    for (const double w : widths) total += w;
    const double shrink = total > right - left ? (right - left) / total : 1;
    for (double& w : widths) w *= shrink;

    page.headings.push_back({{left, top + (kHeadingRow - kText - 1.5)}, kText + 0.5, g.heading});
    double y = top + kHeadingRow;
    page.rules.push_back({LineKind::Dimension, {left, y}, {right, y}});
    const auto addRow = [&](const std::vector<std::string>& cells, bool captions) {
        double x = left;
        for (std::size_t i = 0; i < widths.size(); ++i) {
            const std::string text = i < cells.size() ? cells[i] : std::string();
            const double height = fittingHeight(text, widths[i] - 1);
            const DieText label{{x, y + (kRow - height) / 2}, height, text};
            ProofCell cell;
            (captions ? cell.caption : cell.value) = label;
            page.cells.push_back(cell);
            x += widths[i];
        }
        y += kRow;
        page.rules.push_back({LineKind::Dimension, {left, y}, {right, y}});
    };
    addRow(g.columns, true);
    for (const auto& row : g.rows) addRow(row, false);
}

// The line kinds, the paper and the sheet in one row; each press range on a row of its own.
double legendHeight(const SheetDrawing& d) {
    return kRow * static_cast<double>(1 + d.ranges.size());
}

void layOutLegend(ProofPage& page, const SheetDrawing& d, double top) {
    double x = kMargin;
    const double middle = top + kText / 2;
    for (const LegendItem& item : kLegendItems) {
        if (item.sample == ProofSample::Paper && !d.hasPaper) continue;
        ProofLegendEntry e;
        e.sample = item.sample;
        e.from = {x, middle};
        e.to = {x + kSampleLength, middle};
        if (item.sample == ProofSample::Sheet) e.from.y = top, e.to.y = top + kText;
        e.label = {{x + kSampleLength + 2, top}, kText, item.text};
        x = e.label.topLeft.x + labelWidth(e.label) + 6;
        page.legend.push_back(e);
    }
    double y = top + kRow;
    for (const SheetPressRange& r : d.ranges) {
        ProofLegendEntry e;
        e.sample = ProofSample::PressRange;
        e.colour = r.colour;
        e.from = {kMargin, y + kText / 2};
        e.to = {kMargin + kSampleLength, y + kText / 2};
        const double room = page.width - 2 * kMargin - kSampleLength - 2;
        e.label = {{kMargin + kSampleLength + 2, y}, fittingHeight(r.label, room), r.label};
        page.legend.push_back(e);
        y += kRow;
    }
}

}  // namespace

double proofScaleDenominator(double width, double height, double roomWidth, double roomHeight) {
    if (!(roomWidth > 0) || !(roomHeight > 0)) return 1;
    const double needed = std::max({width / roomWidth, height / roomHeight, 1.0});
    if (!std::isfinite(needed)) return 1;
    for (double power = 1; power < 1e300; power *= 10)
        for (double mantissa : {1.0, 2.0, 2.5, 4.0, 5.0, 8.0})
            if (mantissa * power >= needed * (1 - 1e-12)) return mantissa * power;
    return needed;
}

ProofPage proofPage(const SheetProof& proof, double pageWidth, double pageHeight) {
    ProofPage page;
    page.width = pageWidth;
    page.height = pageHeight;
    page.title = {{kMargin, kMargin}, kTitleText, proof.title};

    // Top down: title and scale, the drawing as large as the room left by the legend and the
    // table allows, then the note, the legend and the table right under it.
    const SheetDrawing& d = proof.drawing;
    const double noteHeight = d.everyCopy ? 0 : kRow;
    const double roomTop = kMargin + kTitleText + 2 * kGap + kText;
    const double roomWidth = pageWidth - 2 * kMargin;
    const double roomHeight = pageHeight - kMargin - tableHeight(proof) - gridHeight(proof.grid) -
                              legendHeight(d) - noteHeight - 2 * kGap - roomTop;
    const DrawingBounds b = sheetDrawingBounds(d);
    const double denominator = proofScaleDenominator(b.width(), b.height(), roomWidth, roomHeight);
    page.scale = 1 / denominator;
    page.scaleText = "比例 1:" + formatNumber(denominator);
    page.scaleLabel = {{kMargin, kMargin + kTitleText + kGap}, kText, page.scaleText};
    page.origin = {kMargin + (roomWidth - b.width() * page.scale) / 2 - b.left * page.scale,
                   roomTop - b.top * page.scale};

    double y = roomTop + b.height() * page.scale + kGap;
    if (!d.everyCopy) {
        page.note = {
            {kMargin, y}, kText, "图中只画出前 " + std::to_string(d.copies.size()) + " 个"};
        y += noteHeight;
    }
    layOutLegend(page, d, y);
    const double tableTop = y + legendHeight(d) + kGap;
    layOutTable(page, proof, tableTop);
    layOutGrid(page, proof.grid, tableTop + tableHeight(proof) + kGap);
    return page;
}

}  // namespace tessavir
