#include "core/export/sheet_drawing.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/box/dieline.h"
#include "core/box/dieline_sizes.h"
#include "core/common/numbers.h"
#include "core/imposition/copy_pieces.h"
#include "core/imposition/copy_transform.h"

namespace tessavir {
namespace {

// The shapes of the copies, each kind made once when a copy first needs it.
class ShapeIndex {
  public:
    ShapeIndex(BoxStyle style, const BoxDimensions& dims, std::vector<DieDrawing>& shapes)
        : shapes_(shapes) {
        const DielineSizes sizes = dielineSizesInMillimetres(dims);
        upright_ = buildDieline(style, sizes);
        pieceTwoTop_ = pieceTwoTop(style, sizes);
    }

    std::size_t of(CopyPiece piece, CopyTurn turn) {
        std::optional<std::size_t>& slot =
            index_[static_cast<std::size_t>(piece)][static_cast<std::size_t>(turn)];
        if (!slot) {
            slot = shapes_.size();
            shapes_.push_back(dieRules(transformDieline(upright_, turn, piece, pieceTwoTop_)));
        }
        return *slot;
    }

  private:
    std::vector<DieDrawing>& shapes_;
    Dieline upright_;
    double pieceTwoTop_ = 0;
    std::array<std::array<std::optional<std::size_t>, 4>, 3> index_;
};

// The outer corner of a sheet of length × width lying on the frame's corner, as two lines.
void addSheetCorner(std::vector<DieLine>& lines, double length, double width,
                    FrameOrientation orientation) {
    const bool alongX = orientation == FrameOrientation::LengthAlongX;
    const double x = alongX ? length : width;
    const double y = alongX ? width : length;
    lines.push_back({LineKind::Cut, {0, -y}, {x, -y}});
    lines.push_back({LineKind::Cut, {x, -y}, {x, 0}});
}

void addPaper(SheetDrawing& d, const PaperOutline& paper) {
    const PaperShape shape = paperShapeOf(paper);
    if (!shape.drawn) return;
    d.hasPaper = true;
    d.paper = {0, -shape.alongY, shape.alongX, 0};
    for (double x : shape.cutsX) d.paperCuts.push_back({LineKind::Cut, {x, -shape.alongY}, {x, 0}});
    for (double y : shape.cutsY)
        d.paperCuts.push_back({LineKind::Cut, {0, -y}, {shape.alongX, -y}});
}

void addRanges(SheetDrawing& d, const PrintRanges& ranges, FrameOrientation orientation) {
    const std::vector<PressClass> places = shownPressRanges(ranges);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const PrintRange& r = ranges[static_cast<std::size_t>(places[i])];
        SheetPressRange range;
        range.label = pressRangeLabel(places[i], r);
        range.colour = i == 0 ? kFirstRangeBlue : kSecondRangeGreen;
        addSheetCorner(range.corners, toNumber(r.minLength), toNumber(r.minWidth), orientation);
        addSheetCorner(range.corners, toNumber(r.maxLength), toNumber(r.maxWidth), orientation);
        d.ranges.push_back(std::move(range));
    }
}

class Extent {
  public:
    void add(const DrawingBounds& b) {
        if (!any_) {
            b_ = b;
            any_ = true;
            return;
        }
        b_.left = std::min(b_.left, b.left);
        b_.top = std::min(b_.top, b.top);
        b_.right = std::max(b_.right, b.right);
        b_.bottom = std::max(b_.bottom, b.bottom);
    }
    void add(const DieLine& l) {
        add(DrawingBounds{std::min(l.a.x, l.b.x), std::min(l.a.y, l.b.y), std::max(l.a.x, l.b.x),
                          std::max(l.a.y, l.b.y)});
    }
    DrawingBounds bounds() const { return b_; }

  private:
    DrawingBounds b_;
    bool any_ = false;
};

}  // namespace

SheetDrawing sheetDrawing(const SheetDrawingInput& in) {
    SheetDrawing d;
    const double shift = in.edgeShift;
    d.sheet = {shift, -shift - in.sheetWidth, shift + in.sheetLength, -shift};
    addPaper(d, in.paper);

    ShapeIndex shapes(in.style, in.dims, d.shapes);
    std::vector<CopyPlacement> placements =
        allPlacements(in.block, in.blockLeft, in.blockTop, kMaxProofCopies + 1);
    if (placements.size() > kMaxProofCopies) {
        placements.resize(kMaxProofCopies);
        d.everyCopy = false;
    }
    d.copies.reserve(placements.size());
    for (const CopyPlacement& p : placements)
        d.copies.push_back({shapes.of(p.piece, p.turn), {d.sheet.left + p.x, d.sheet.top + p.y}});

    addRanges(d, in.ranges, in.orientation);
    return d;
}

DrawingBounds sheetDrawingBounds(const SheetDrawing& d) {
    Extent e;
    e.add(d.sheet);
    if (d.hasPaper) e.add(d.paper);
    std::vector<DrawingBounds> shapeBounds;
    for (const DieDrawing& shape : d.shapes) shapeBounds.push_back(ruleBounds(shape));
    for (const SheetCopy& c : d.copies) {
        const DrawingBounds& b = shapeBounds[c.shape];
        e.add({c.at.x + b.left, c.at.y + b.top, c.at.x + b.right, c.at.y + b.bottom});
    }
    for (const SheetPressRange& r : d.ranges)
        for (const DieLine& l : r.corners) e.add(l);
    return e.bounds();
}

}  // namespace tessavir
