// What the proof's page paints: every copy's rules of a kind in one batch of lines and one path
// of arcs however many copies there are, the cuts over the creases, and nothing off the page.

#include "core/export/proof_picture.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/export/drawing_page.h"

namespace tessavir {
namespace {

SheetProof proofWithCopies(std::size_t count) {
    SheetProof p;
    p.title = "拼版图";
    SheetDrawing& d = p.drawing;
    d.sheet = {0, -600, 900, 0};
    DieDrawing shape;
    shape.lines = {{LineKind::Cut, {0, 0}, {50, 0}}, {LineKind::Crease, {0, 20}, {50, 20}}};
    shape.arcs = {{LineKind::Cut, {25, 10}, 5, 0, 360}};
    d.shapes = {shape};
    for (std::size_t i = 0; i < count; ++i)
        d.copies.push_back({0, {static_cast<double>(i % 15) * 60, -600 + 30.0 * (i / 15)}});
    p.sections = {{"拼版", {{"盒型", "上下盖"}}}};
    return p;
}

// Where each painting call of the colour holding rules or arcs stands in the page's order.
std::vector<std::size_t> callsOf(const PagePicture& page, PageItemKind kind, Rgb colour) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < page.items.size(); ++i) {
        const PageItem& item = page.items[i];
        if (item.kind == kind && item.pen.colour == colour &&
            (!item.lines.empty() || !item.arcs.empty()))
            at.push_back(i);
    }
    return at;
}

TEST(ProofPicture, CopiesOfAKindArePaintedTogetherCutsLast) {
    for (std::size_t copies : {1u, 12u, 300u}) {
        SCOPED_TRACE(copies);
        const PagePicture page = proofPicture(proofWithCopies(copies), 210, 297);
        const auto creases = callsOf(page, PageItemKind::Lines, kCreaseColour);
        const auto cuts = callsOf(page, PageItemKind::Lines, kCutColour);
        const auto cutArcs = callsOf(page, PageItemKind::Arcs, kCutColour);
        // The legend's samples are lines of their own; the copies make one call of each.
        ASSERT_EQ(creases.size(), 2u);
        ASSERT_EQ(cuts.size(), 2u);
        ASSERT_EQ(cutArcs.size(), 1u);
        EXPECT_EQ(page.items[creases[0]].lines.size(), copies);
        EXPECT_EQ(page.items[cuts[0]].lines.size(), copies);
        EXPECT_EQ(page.items[cutArcs[0]].arcs.size(), copies);
        EXPECT_LT(creases[0], cuts[0]);
        EXPECT_LT(cuts[0], cutArcs[0]);
    }
}

TEST(ProofPicture, NothingLiesOffThePage) {
    struct Size {
        double width, height;
    };
    for (const Size s : {Size{210, 297}, Size{136, 198}}) {
        const PagePicture page = proofPicture(proofWithCopies(40), s.width, s.height);
        auto onPage = [&](DiePoint q) {
            return q.x >= 0 && q.y >= 0 && q.x <= s.width && q.y <= s.height;
        };
        for (const PageItem& item : page.items) {
            for (const PageSegment& l : item.lines) EXPECT_TRUE(onPage(l.a) && onPage(l.b));
            for (const DieArc& a : item.arcs) EXPECT_TRUE(onPage(a.centre));
            if (item.kind == PageItemKind::Label) {
                EXPECT_TRUE(onPage(item.text.topLeft));
            }
            if (item.kind == PageItemKind::Fill || item.kind == PageItemKind::Frame) {
                EXPECT_TRUE(onPage(item.rect.topLeft) && onPage(item.rect.bottomRight));
            }
        }
    }
}

}  // namespace
}  // namespace tessavir
