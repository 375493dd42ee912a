// The cut outline of each kind of copy: the flat's edge all the way round, at true size, the same
// board however the copy is turned, and split between the two pieces of a two-piece joint.

#include "core/check/copy_outlines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "../support/outline_in_box.h"
#include "../support/style_dimensions.h"
#include "core/box/dieline_sizes.h"
#include "core/imposition/method1.h"

namespace tessavir {
namespace {

using testing::styleDimensions;

constexpr double kEps = 1e-6;

Dieline uprightDieline(BoxStyle style, const BoxDimensions& d) {
    return buildDieline(style, dielineSizesInMillimetres(d));
}

bool withinBox(const Outline& o, double width, double height) {
    return o.left >= -kEps && o.top >= -kEps && o.right <= width + kEps &&
           o.bottom <= height + kEps;
}

TEST(CopyOutlines, EveryStyleAtItsDefaultsSpansItsFlat) {
    for (int s = 0; s < kStyleCount; ++s) {
        const BoxStyle style = styleFromIndex(s);
        SCOPED_TRACE(styleMenuText(style));
        const Dieline d = uprightDieline(style, styleDimensions(style));
        const Outline o = cutOutline(d);
        EXPECT_NEAR(o.left, 0, kEps);
        EXPECT_NEAR(o.top, 0, kEps);
        EXPECT_NEAR(o.right, d.width, kEps);
        EXPECT_NEAR(o.bottom, d.height, kEps);
        EXPECT_GT(outlineArea(o), 0.5 * d.width * d.height);
    }
}

TEST(CopyOutlines, AreaAtTrueSize) {
    // Reverse tuck at the defaults: the body, the glue flap (its outer edge 0.9 of the body's
    // height), two lids with their tucks, less their rounded corners, and four dust flaps less
    // their shoulders and the 2 mm clearances.
    // What a rounded corner of radius r leaves off the square corner.
    const auto corner = [](double r) { return r * r * (1 - std::numbers::pi / 4); };
    const double reverseTuck = 540 * 120 + 15 * 0.95 * 120 + 2 * (150 * 135 - 2 * corner(5)) +
                               4 * (116 * 40 - 15 * 40 / 2);
    // A card's corners are ellipses 5 across.
    const double card = 90 * 54 - 4 * corner(2.5);
    const struct {
        BoxStyle style;
        double area;
    } cases[] = {
        {BoxStyle::ReverseTuck, reverseTuck},
        {BoxStyle::FlatBySize, 90 * 54},
        {BoxStyle::CardDouble, card},
        {BoxStyle::PaperBag, 555 * 225},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(styleMenuText(c.style));
        // Chords lie inside the arcs they stand for, by at most the chord tolerance.
        EXPECT_NEAR(outlineArea(cutOutline(uprightDieline(c.style, styleDimensions(c.style)))),
                    c.area, 0.2);
    }
}

TEST(CopyOutlines, TurnsKeepTheBoardAndThePiecesShareIt) {
    for (BoxStyle style : {BoxStyle::StraightTuck, BoxStyle::TuckTopLockBottom, BoxStyle::HangerBox,
                           BoxStyle::HandleBox, BoxStyle::HandleLockBox}) {
        SCOPED_TRACE(styleMenuText(style));
        const BoxDimensions dims = styleDimensions(style);
        CopyOutlines outlines(style, dims);
        const Outline& whole = outlines.get(CopyPiece::WholeCopy, CopyTurn::Upright);
        const double area = outlineArea(whole);
        for (CopyPiece piece : {CopyPiece::WholeCopy, CopyPiece::PieceOne, CopyPiece::PieceTwo}) {
            const double upright = outlineArea(outlines.get(piece, CopyTurn::Upright));
            for (CopyTurn turn :
                 {CopyTurn::HalfTurned, CopyTurn::Inverted, CopyTurn::QuarterTurned})
                EXPECT_NEAR(outlineArea(outlines.get(piece, turn)), upright, 1e-6)
                    << static_cast<int>(piece) << " " << static_cast<int>(turn);
        }
        if (!allowsTwoPiece(style)) continue;
        // Each piece spans its own box, and the second carries a copy of the glue flap.
        const double length = dims.glue + dims.length + dims.width;
        for (CopyPiece piece : {CopyPiece::PieceOne, CopyPiece::PieceTwo}) {
            const Outline& o = outlines.get(piece, CopyTurn::Upright);
            EXPECT_NEAR(o.right - o.left, length, kEps);
            EXPECT_NEAR(o.bottom, pieceHeight(style, dims, piece), kEps);
        }
        const double glueFlap = outlineArea(testing::outlineInBox(whole, dims.glue, 1e9));
        EXPECT_NEAR(outlineArea(outlines.get(CopyPiece::PieceOne, CopyTurn::Upright)) +
                        outlineArea(outlines.get(CopyPiece::PieceTwo, CopyTurn::Upright)),
                    area + glueFlap, 1e-6);
    }
}

// Dimensions a box of the style can have: every flap within the room its panel gives it, every
// feature drawn at a fixed size (tuck corners of 10, lock slots 16 wide, handle notches 20 from
// the ends) within its panel.
BoxDimensions foldableDimensions(BoxStyle style, std::mt19937_64& rng) {
    auto draw = [&](double low, double high) {
        return std::floor(std::uniform_real_distribution<double>(low, high + 1)(rng));
    };
    BoxDimensions d;
    d.length = draw(40, 400);
    d.width = draw(16, 300);
    d.height = draw(20, 400);
    d.tuck = draw(0, 60);
    d.glue = draw(0, 40);
    d.inner = draw(0, d.tuck + d.width);
    d.lock = draw(0, d.tuck + d.width);
    // A lock bottom as deep as the notch and the hooks reach.
    d.bottom = draw(std::max(d.width / 2, d.length / 5), 300);
    d.unfoldedLength = draw(1, 300);
    d.unfoldedWidth = draw(1, 300);
    switch (style) {
        case BoxStyle::HangerBox:
            d.lock = draw(0, 300);
            d.inner = draw(0, std::max(d.lock, d.tuck + d.width));
            break;
        case BoxStyle::HandleBox:
        case BoxStyle::PaperBag:
            d.lock = draw(0, 300);
            d.bottom = draw(std::max(d.width / 2, d.length / 5), 300);
            break;
        case BoxStyle::TuckTopLockBottom:
            d.lock = draw(0, std::min(d.tuck + d.width, d.height + d.bottom));
            break;
        case BoxStyle::HandleLockBox:
            d.height = draw(20, 8 * (d.tuck + d.width));
            break;
        case BoxStyle::TissueBox:
            d.lock = draw(3, 200);
            break;
        default:
            break;
    }
    return d;
}

TEST(CopyOutlines, FoldableBoxesStayWithinTheBoxOfTheirSize) {
    std::mt19937_64 rng(20240607);
    for (int s = 0; s < kStyleCount; ++s) {
        const BoxStyle style = styleFromIndex(s);
        for (int k = 0; k < 60; ++k) {
            const BoxDimensions dims = foldableDimensions(style, rng);
            const Dieline d = uprightDieline(style, dims);
            const Outline o = cutOutline(d);
            ASSERT_TRUE(withinBox(o, d.width, d.height))
                << styleMenuText(style) << " L" << dims.length << " W" << dims.width << " H"
                << dims.height << " T" << dims.tuck << " I" << dims.inner << " G" << dims.glue
                << " K" << dims.lock << " B" << dims.bottom;
            ASSERT_GT(outlineArea(o), 0);
        }
    }
}

TEST(CopyOutlines, FlapsLargerThanTheirRoomReachOutOfTheBox) {
    const auto with = [](BoxStyle style, auto change) {
        BoxDimensions d = styleDimensions(style);
        change(d);
        return std::pair{style, d};
    };
    const struct {
        const char* name;
        std::pair<BoxStyle, BoxDimensions> box;
    } cases[] = {
        {"inner flap above the tuck", with(BoxStyle::ReverseTuck, [](auto& d) { d.inner = 136; })},
        {"lock slot above the tuck", with(BoxStyle::StraightTuck, [](auto& d) { d.lock = 136; })},
        {"lock bottom shallower than half the width",
         with(BoxStyle::TuckTopLockBottom, [](auto& d) { d.bottom = 59; })},
        {"lock bottom shallower than its hooks", with(BoxStyle::HandleBox,
                                                      [](auto& d) {
                                                          d.length = 600;
                                                          d.bottom = 70;
                                                      })},
        {"inner flap above the hanger and the lid",
         with(BoxStyle::HangerBox, [](auto& d) { d.inner = 136; })},
        {"handle-lock slot above the tuck",
         with(BoxStyle::HandleLockBox, [](auto& d) { d.height = 1090; })},
        {"tissue box side flaps narrower than their chamfers",
         with(BoxStyle::TissueBox, [](auto& d) { d.lock = 2; })},
        {"bag rope holes below the bottom", with(BoxStyle::PaperBag,
                                                 [](auto& d) {
                                                     d.height = 10;
                                                     d.bottom = 12;
                                                 })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Dieline d = uprightDieline(c.box.first, c.box.second);
        EXPECT_FALSE(withinBox(cutOutline(d), d.width, d.height));
    }
}

}  // namespace
}  // namespace tessavir
