// The two pieces of a two-piece joint, cut from the style's one dieline: their boxes, the cut
// edge, the copied glue flap, panels 3 and 4 moved up against it, and the turns of a piece.

#include "core/imposition/copy_pieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../support/dieline_match.h"
#include "../support/form_dimensions.h"
#include "core/imposition/copy_transform.h"
#include "core/imposition/method1.h"

namespace tessavir {
namespace {

using testing::hasPrim;

constexpr double kEps = 1e-6;

// Millimetres as pixels (scale 1), so that the piece heights read as their formulas.
BoxDimensions dimsFor(BoxStyle style) {
    return testing::formDimensions(style == BoxStyle::HandleBox  ? 90
                                   : style == BoxStyle::PaperBag ? 30
                                                                 : 0);
}

PixelSizes pixels(BoxStyle style) {
    return computePixelSizes(dimsFor(style), 1.0f, 1.0f);
}

Dieline whole(BoxStyle style) {
    return buildDieline(style, pixels(style));
}

Dieline piece(BoxStyle style, CopyPiece which) {
    return cutPiece(whole(style), which, pieceTwoTop(style, pixels(style)));
}

double minX(const DielinePrim& p) {
    return std::min(p.x1, p.x2);
}
double maxX(const DielinePrim& p) {
    return std::max(p.x1, p.x2);
}
double minY(const DielinePrim& p) {
    return std::min(p.y1, p.y2);
}
double maxY(const DielinePrim& p) {
    return std::max(p.y1, p.y2);
}

// The vertical lines at x, merged, cover [top, bottom].
bool edgeCovers(const Dieline& d, double x, double top, double bottom) {
    std::vector<std::pair<double, double>> spans;
    for (const DielinePrim& p : d.prims)
        if (p.kind == PrimKind::Line && std::fabs(p.x1 - x) < kEps && std::fabs(p.x2 - x) < kEps)
            spans.emplace_back(minY(p), maxY(p));
    std::sort(spans.begin(), spans.end());
    double reached = top;
    for (const auto& [from, to] : spans)
        if (from <= reached + kEps) reached = std::max(reached, to);
    return reached >= bottom - kEps;
}

struct StyleCase {
    BoxStyle style;
    double bodyTop, bodyBottom;  // the body's folds in the whole flat
    double twoTop;               // how far panels 3 and 4 move up in the second piece
};

// Defaults: T + W = 135, H = 120; handle box top 90; carton flaps W/2 = 60; bag top 30.
const StyleCase kStyles[] = {
    {BoxStyle::TuckTopLockBottom, 135, 255, 95},
    {BoxStyle::HandleBox, 90, 210, 0},
    {BoxStyle::HandleLockBox, 135, 255, 15},
    {BoxStyle::Carton, 60, 180, 0},
    {BoxStyle::PaperBag, 30, 150, 0},
};

TEST(CopyPieces, BoxesAreAsLongAsGlueFlapAndTwoPanelsAndAsHighAsTheTable) {
    for (const StyleCase& c : kStyles) {
        SCOPED_TRACE(styleIndex(c.style));
        const BoxDimensions d = dimsFor(c.style);
        for (CopyPiece which : {CopyPiece::PieceOne, CopyPiece::PieceTwo}) {
            const Dieline p = piece(c.style, which);
            EXPECT_NEAR(p.width, 285, kEps);
            EXPECT_NEAR(p.height, pieceHeight(c.style, d, which), 1e-4);
            // Everything lies inside the box, and something touches its top.
            double top = 1e9;
            for (const DielinePrim& q : p.prims) {
                EXPECT_GE(minX(q), -kEps);
                EXPECT_LE(maxX(q), p.width + kEps);
                EXPECT_GE(minY(q), -kEps);
                EXPECT_LE(maxY(q), p.height + kEps);
                top = std::min(top, minY(q));
            }
            EXPECT_NEAR(top, 0, kEps);
        }
    }
}

TEST(CopyPieces, PieceOneIsCutAtTheRightEdgeOfPanelTwo) {
    for (const StyleCase& c : kStyles) {
        SCOPED_TRACE(styleIndex(c.style));
        const Dieline w = whole(c.style);
        const Dieline one = piece(c.style, CopyPiece::PieceOne);
        const double cut = w.panelEdges[3];
        // What lies wholly left of the cut stays where it was.
        for (const DielinePrim& q : w.prims)
            if (maxX(q) < cut - kEps) {
                EXPECT_TRUE(hasPrim(one, q, 0, 0));
            }
        // The folds across the body end at the cut, which is an edge over the body's height.
        EXPECT_TRUE(hasPrim(one, {PrimKind::Line, 15, c.bodyTop, cut, c.bodyTop}, 0, 0) ||
                    hasPrim(one, {PrimKind::Line, 0, c.bodyTop, cut, c.bodyTop}, 0, 0));
        EXPECT_TRUE(edgeCovers(one, cut, c.bodyTop, c.bodyBottom));
    }
}

TEST(CopyPieces, PieceTwoIsPanelsThreeAndFourWithACopiedGlueFlap) {
    for (const StyleCase& c : kStyles) {
        SCOPED_TRACE(styleIndex(c.style));
        const Dieline w = whole(c.style);
        const Dieline two = piece(c.style, CopyPiece::PieceTwo);
        const double glue = w.panelEdges[1], from = w.panelEdges[3];
        const double shift = glue - from;  // panel 3 moves next to the glue flap
        size_t moved = 0;
        for (const DielinePrim& q : w.prims) {
            // The glue flap's own lines, moved up with the panels.
            if (maxX(q) <= glue + kEps && !(q.kind == PrimKind::Line && minX(q) > glue - kEps)) {
                EXPECT_TRUE(hasPrim(two, q, 0, -c.twoTop));
            }
            // Lines and shapes wholly on panels 3 and 4, off the joint.
            if (minX(q) > from + kEps) {
                EXPECT_TRUE(hasPrim(two, q, shift, -c.twoTop));
                ++moved;
            }
        }
        EXPECT_GT(moved, 0u);
        // Nothing of panels 1 and 2 comes along: the piece holds no more than its parts and the
        // joint between glue flap and panel 3.
        for (const DielinePrim& q : two.prims) {
            const bool onJoint = q.kind == PrimKind::Line && std::fabs(q.x1 - glue) < kEps &&
                                 std::fabs(q.x2 - glue) < kEps;
            if (onJoint) continue;
            const bool glueFlap = maxX(q) <= glue + kEps;
            const bool panels = minX(q) >= glue - kEps;
            EXPECT_TRUE(glueFlap || panels);
        }
        EXPECT_TRUE(edgeCovers(two, glue, c.bodyTop - c.twoTop, c.bodyBottom - c.twoTop));
    }
}

TEST(CopyPieces, ABagsOutlineIsCutLikeItsLines) {
    const Dieline one = piece(BoxStyle::PaperBag, CopyPiece::PieceOne);
    for (const DielinePrim& q : one.prims) EXPECT_NE(q.kind, PrimKind::Rect);
    // Top and bottom edges of the outline end at the cut; the glue flap keeps its outer edge.
    EXPECT_TRUE(hasPrim(one, {PrimKind::Line, 0, 0, 285, 0}, 0, 0));
    EXPECT_TRUE(hasPrim(one, {PrimKind::Line, 285, 225, 0, 225}, 0, 0));
    EXPECT_TRUE(hasPrim(one, {PrimKind::Line, 0, 225, 0, 0}, 0, 0));
    EXPECT_TRUE(edgeCovers(one, 285, 0, 225));
    // Two rope holes on the one length panel of each piece.
    const auto holes = [](const Dieline& d) {
        return std::count_if(d.prims.begin(), d.prims.end(),
                             [](const DielinePrim& q) { return q.kind == PrimKind::Ellipse; });
    };
    EXPECT_EQ(holes(one), 2);
    EXPECT_EQ(holes(piece(BoxStyle::PaperBag, CopyPiece::PieceTwo)), 2);
}

TEST(CopyPieces, TurnsApplyToPiecesAsToWholeCopies) {
    const PixelSizes px = pixels(BoxStyle::TuckTopLockBottom);
    const Dieline w = whole(BoxStyle::TuckTopLockBottom);
    const double top = pieceTwoTop(BoxStyle::TuckTopLockBottom, px);
    const Dieline two = cutPiece(w, CopyPiece::PieceTwo, top);

    const Dieline quarter = transformDieline(w, CopyTurn::QuarterTurned, CopyPiece::PieceTwo, top);
    EXPECT_NEAR(quarter.width, 235, kEps);
    EXPECT_NEAR(quarter.height, 285, kEps);
    // Glue flap along the bottom, the inner flap (the piece's top) along the left edge.
    for (const DielinePrim& q : two.prims) {
        const DielinePrim turned{q.kind, q.y1, 285 - q.x1, q.y2, 285 - q.x2};
        if (q.kind == PrimKind::Line) {
            EXPECT_TRUE(hasPrim(quarter, turned, 0, 0));
        }
    }
    double lowest = 0;
    for (const DielinePrim& q : quarter.prims)
        if (std::fabs(q.y1 - q.y2) < kEps && q.kind == PrimKind::Line)
            lowest = std::max(lowest, q.y1);
    EXPECT_NEAR(lowest, 285, kEps);  // the glue flap's outer edge

    const Dieline half = transformDieline(w, CopyTurn::HalfTurned, CopyPiece::PieceTwo, top);
    EXPECT_NEAR(half.width, two.width, kEps);
    EXPECT_NEAR(half.height, two.height, kEps);
    for (const DielinePrim& q : two.prims) {
        const DielinePrim turned{q.kind, 285 - q.x1, 235 - q.y1, 285 - q.x2, 235 - q.y2};
        if (q.kind == PrimKind::Line) {
            EXPECT_TRUE(hasPrim(half, turned, 0, 0));
        }
    }
}

TEST(CopyPieces, AnInvertedPieceKeepsItsGlueFlapLeft) {
    const Dieline w = whole(BoxStyle::TuckTopLockBottom);
    const Dieline inverted = transformDieline(w, CopyTurn::Inverted, CopyPiece::PieceOne, 95);
    EXPECT_NEAR(inverted.width, 285, kEps);
    EXPECT_NEAR(inverted.height, 330, kEps);
    // Panel 2 now follows the glue flap, and panel 1 with its tuck flap comes last, upside down.
    EXPECT_TRUE(hasPrim(inverted, {PrimKind::Line, 15 + 120 + 5, 330, 15 + 120 + 145, 330}, 0, 0));
    // The glue flap's outer edge stays at the left, at the body's mirrored height.
    EXPECT_TRUE(hasPrim(inverted, {PrimKind::Line, 0, 75 + 6, 0, 75 + 114}, 0, 0));
}

TEST(CopyPieces, FlatsWithoutPanelsAndEmptyFlatsAreLeftAsTheyAre) {
    const Dieline tissue = whole(BoxStyle::TissueBox);
    const Dieline cut = cutPiece(tissue, CopyPiece::PieceOne, 0);
    EXPECT_EQ(cut.prims.size(), tissue.prims.size());
    EXPECT_EQ(cut.width, tissue.width);

    const Dieline zero = buildDieline(BoxStyle::TuckTopLockBottom, PixelSizes{});
    for (CopyPiece which : {CopyPiece::PieceOne, CopyPiece::PieceTwo}) {
        const Dieline p = cutPiece(zero, which, 0);
        EXPECT_EQ(p.width, 0);
        for (const DielinePrim& q : p.prims) EXPECT_TRUE(std::isfinite(q.x1 + q.y1 + q.x2 + q.y2));
    }
    const Dieline whole2 = whole(BoxStyle::Carton);
    EXPECT_EQ(cutPiece(whole2, CopyPiece::WholeCopy, 5).prims.size(), whole2.prims.size());
    // A top that is no number is taken as none.
    EXPECT_NEAR(cutPiece(whole2, CopyPiece::PieceTwo, std::nan("")).height, whole2.height, kEps);
}

}  // namespace
}  // namespace tessavir
