// Dielines of the slotted carton, the tissue box, the paper bag, the flat given only by its size
// and the cards, with their dimension marks. Every call is kept in the order the cutting tables
// list them, because turned and split copies of an imposition replay the same list.

#include "core/box/dieline.h"
#include "core/box/dimension_marks.h"
#include "core/common/numbers.h"

namespace tessavir {
namespace {

std::vector<double> panelColumns(const DielineSizes& z) {
    const double P = z.P, L = z.L, W = z.W;
    return {0, P, P + L, P + L + W, P + 2 * L + W, P + 2 * L + 2 * W};
}

// Slotted carton: flaps of half the width above and below the body. The flaps of the width
// panels keep 2 pixels clear of their neighbours, which opens the slots.
Dieline buildCarton(const DielineSizes& z) {
    const double P = z.P, L = z.L, W = z.W, H = z.H;
    const double top = W / 2;         // top flaps / body fold
    const double bottom = W / 2 + H;  // body / bottom flaps fold
    const double edge = W + H;        // lower edge of the bottom flaps
    Dieline d;
    DielineBuilder b{d};

    // Top flap edges, then their left and right sides.
    b.line(P, 0, P + L, 0);
    b.line(P + L + 2, 0, P + L + W - 2, 0);
    b.line(P + L + W, 0, P + 2 * L + W, 0);
    b.line(P + 2 * L + W + 2, 0, P + 2 * L + 2 * W - 2, 0);
    b.line(P, 0, P, top);
    b.line(P + L + 2, 0, P + L + 2, top);
    b.line(P + L + W, 0, P + L + W, top);
    b.line(P + 2 * L + W + 2, 0, P + 2 * L + W + 2, top);
    b.line(P + L, 0, P + L, top);
    b.line(P + L + W - 2, 0, P + L + W - 2, top);
    b.line(P + 2 * L + W, 0, P + 2 * L + W, top);
    b.line(P + 2 * L + 2 * W - 2, 0, P + 2 * L + 2 * W - 2, top);

    // The two folds of the body, each in two halves; the slots between the flaps reach them.
    for (double y : {top, bottom}) {
        b.line(P, y, P + L + W, y);
        b.creaseAlong({{P, P + L}, {P + L + 2, P + L + W - 2}});
        b.line(P + L + W, y, P + 2 * L + 2 * W, y);
        b.creaseAlong({{P + L + W, P + 2 * L + W}, {P + 2 * L + W + 2, P + 2 * L + 2 * W - 2}});
    }

    // Glue flap: outer edge from 1/20 to 19/20 of the body height, bevelled to the body corners.
    b.line(0, top + H / 20, 0, top + 19 * H / 20);
    b.line(0, top + H / 20, P, top);
    b.line(0, top + 19 * H / 20, P, bottom);

    for (double x : {P, P + L, P + L + W, P + 2 * L + W}) b.crease(x, top, x, bottom);
    b.line(P + 2 * L + 2 * W, top, P + 2 * L + 2 * W, bottom);

    // Bottom flap edges, then their sides drawn upward from the edge.
    b.line(P, edge, P + L, edge);
    b.line(P + L + 2, edge, P + L + W - 2, edge);
    b.line(P + L + W, edge, P + 2 * L + W, edge);
    b.line(P + 2 * L + W + 2, edge, P + 2 * L + 2 * W - 2, edge);
    b.line(P, edge, P, bottom);
    b.line(P + L + 2, edge, P + L + 2, bottom);
    b.line(P + L + W, edge, P + L + W, bottom);
    b.line(P + 2 * L + W + 2, edge, P + 2 * L + W + 2, bottom);
    b.line(P + L, edge, P + L, bottom);
    b.line(P + L + W - 2, edge, P + L + W - 2, bottom);
    b.line(P + 2 * L + W, edge, P + 2 * L + W, bottom);
    b.line(P + 2 * L + 2 * W - 2, edge, P + 2 * L + 2 * W - 2, bottom);

    d.panelEdges = panelColumns(z);
    d.width = P + 2 * L + 2 * W;
    d.height = W + H;
    return d;
}

// Tissue box, laid out crosswise: side flaps | body panels | side flaps, with the body panels
// H, W, H, W from the top and the glue flap under the last one. The opening sits on the first W
// panel.
Dieline buildTissueBox(const DielineSizes& z) {
    const double P = z.P, L = z.L, W = z.W, H = z.H, S = z.S;
    const double right = 2 * S + L;
    const double body = 2 * W + 2 * H;  // bottom of the last body panel
    Dieline d;
    DielineBuilder b{d};

    // The first line is the flat's top edge; the next three are folds between the body panels and
    // the edges of the side flaps, which the chamfers cut free of each other.
    b.line(0, 0, right, 0);
    for (double y : {H, W + H, W + 2 * H}) {
        b.line(0, y, right, y);
        b.creaseAlong({{S, S + L}});
    }
    b.crease(S, body, S + L, body);
    b.crease(S + 3, body, S + L - 3, body);

    // The side flaps beside the two W panels are cut free by chamfers at both ends.
    b.line(0, H + 3, S - 3, H + 3);
    b.line(S - 3, H + 3, S, H);
    b.line(0, W + H - 3, S - 3, W + H - 3);
    b.line(S - 3, W + H - 3, S, W + H);
    b.line(S + L, H, S + L + 3, H + 3);
    b.line(S + L + 3, H + 3, right, H + 3);
    b.line(S + L, W + H, S + L + 3, W + H - 3);
    b.line(S + L + 3, W + H - 3, right, W + H - 3);
    b.line(0, W + 2 * H + 3, S - 3, W + 2 * H + 3);
    b.line(S - 3, W + 2 * H + 3, S, W + 2 * H);
    b.line(0, body - 3, S - 3, body - 3);
    b.line(S - 3, body - 3, S, body);
    b.line(S + L, W + 2 * H, S + L + 3, W + 2 * H + 3);
    b.line(S + L + 3, W + 2 * H + 3, right, W + 2 * H + 3);
    b.line(S + L, body, S + L + 3, body - 3);
    b.line(S + L + 3, body - 3, right, body - 3);

    // Side flap folds and the chamfered glue flap.
    b.crease(S, 0, S, body);
    b.line(S, body, S + 3, P + body);
    b.crease(S + L, 0, S + L, body);
    b.line(S + L, body, S + L - 3, P + body);
    b.line(S + 3, P + body, S + L - 3, P + body);

    // Outer edges of the side flaps, broken where the chamfers cut in.
    b.line(0, 0, 0, H);
    b.line(0, H + 3, 0, W + H - 3);
    b.line(0, W + H, 0, W + 2 * H);
    b.line(0, W + 2 * H + 3, 0, body - 3);
    b.line(right, 0, right, H);
    b.line(right, H + 3, right, W + H - 3);
    b.line(right, W + H, right, W + 2 * H);
    b.line(right, W + 2 * H + 3, right, body - 3);

    // Dispensing opening: a round one on a square top of at least 70 mm, otherwise an oval one
    // where the top has room for it, otherwise none.
    const double cx = S + L / 2, cy = H + W / 2;
    if (nearlyEqual(L, W) && greaterOrEqual(L, 70 * z.mm)) {
        const double r = 32.5 * z.mm;
        b.ellipse(cx - r, cy - r, cx + r, cy + r);
    } else if (greaterOrEqual(L, 130 * z.mm) && greaterOrEqual(W, 60 * z.mm)) {
        const double rx = 60 * z.mm, ry = 25 * z.mm;
        b.ellipse(cx - rx, cy - ry, cx + rx, cy + ry);
    }

    d.width = right;
    d.height = body + P;
    return d;
}

// Paper bag: the outline, the folds of the top turn-in and the bottom, the panel folds over the
// full height, and two rope holes on each length panel 20 mm below the top fold. The holes stay
// 5 pixels at every scale.
Dieline buildPaperBag(const DielineSizes& z) {
    const double P = z.P, L = z.L, W = z.W, H = z.H, A = z.A, B = z.B;
    const double right = P + 2 * L + 2 * W;
    const double bottom = A + H + B;
    Dieline d;
    DielineBuilder b{d};

    b.rect(0, 0, right, bottom);
    b.crease(0, A, right, A);
    b.crease(0, A + H, right, A + H);
    for (double x : {P, P + L, P + L + W, P + 2 * L + W}) b.crease(x, 0, x, bottom);

    const double holeTop = A + 20 * z.mm;
    for (double panel : {P, P + L + W}) {
        b.ellipse(panel + L / 4, holeTop, panel + L / 4 + 5, holeTop + 5);
        b.ellipse(panel + 3 * L / 4 - 5, holeTop, panel + 3 * L / 4, holeTop + 5);
    }

    d.panelEdges = panelColumns(z);
    d.width = right;
    d.height = bottom;
    return d;
}

// Flat items and cards are known only by their unfolded size U × V.
Dieline buildFlat(const DielineSizes& z, bool rounded) {
    Dieline d;
    DielineBuilder b{d};
    if (rounded)
        b.roundRect(0, 0, z.U, z.V, 5, 5);
    else
        b.rect(0, 0, z.U, z.V);
    d.width = z.U;
    d.height = z.V;
    return d;
}

MarkSpec bodyPanelTopMarks(const DielineSizes& z, const char* lengthLabel, const char* widthLabel,
                           double labelHalfWidth) {
    const double P = z.P, L = z.L, W = z.W;
    MarkSpec m;
    m.topTicks = {0, P, P + L, P + L + W};
    m.labels.push_back({"粘位", P / 2 - 11, -35, false, MarkedField::Glue});
    m.labels.push_back({lengthLabel, P + L / 2 - labelHalfWidth, -35, false, MarkedField::Length});
    m.labels.push_back(
        {widthLabel, P + L + W / 2 - labelHalfWidth, -35, false, MarkedField::Width});
    return m;
}

MarkSpec cartonMarks(const DielineSizes& z) {
    const double W = z.W, H = z.H;
    MarkSpec m = bodyPanelTopMarks(z, "盒长", "盒宽", 11);
    m.leftTicks = {W / 2, W / 2 + H};
    m.leftLines = {{W / 2, W / 2 + H}};
    m.labels.push_back({"盒高", -35, W / 2 + H / 2 - 5, false, MarkedField::Height});
    return m;
}

MarkSpec tissueBoxMarks(const DielineSizes& z) {
    const double P = z.P, L = z.L, W = z.W, H = z.H, S = z.S;
    const double body = 2 * W + 2 * H;
    MarkSpec m;
    m.topTicks = {0, S, S + L};
    m.leftTicks = {0, H, H + W, body, body + P};
    m.leftLines = {{0, H + W}, {body, body + P}};
    using enum MarkedField;
    m.labels = {{"侧高", S / 2 - 11, -35, false, Lock},
                {"盒长", S + L / 2 - 11, -35, false, Length},
                {"盒高", -35, H / 2 - 5, false, Height},
                {"盒宽", -35, H + W / 2 - 5, false, Width},
                {"粘位", -35, body + P / 2 - 5, false, Glue}};
    return m;
}

MarkSpec paperBagMarks(const DielineSizes& z) {
    const double H = z.H, A = z.A, B = z.B;
    MarkSpec m = bodyPanelTopMarks(z, "手提袋长", "手提袋宽", 22);
    m.leftTicks = {0, A, A + H, A + H + B};
    m.leftLines = {{0, A + H + B}};
    m.labels.push_back({"顶高", -35, A / 2 - 5, false, MarkedField::Lock});
    // The four-character body label is stacked in two lines beside the body.
    m.labels.push_back({"手提", -35, A + H / 2 - 7, false, MarkedField::Height});
    m.labels.push_back({"袋高", -35, A + H / 2 + 7});
    m.labels.push_back({"底高", -35, A + H + B / 2 - 5, false, MarkedField::Bottom});
    return m;
}

MarkSpec flatMarks(const DielineSizes& z, const char* lengthLabel, const char* widthLabel) {
    const double U = z.U, V = z.V;
    MarkSpec m;
    m.topTicks = {0, U};
    m.leftTicks = {0, V};
    m.leftLines = {{0, V}};
    m.labels = {{lengthLabel, U / 2 - 16, -35, false, MarkedField::FlatLength},
                {widthLabel, -40, V / 2 - 5, false, MarkedField::FlatWidth}};
    return m;
}

}  // namespace

Dieline buildCartonFamilyDieline(BoxStyle style, const DielineSizes& z) {
    switch (style) {
        case BoxStyle::Carton:
            return buildCarton(z);
        case BoxStyle::TissueBox:
            return buildTissueBox(z);
        case BoxStyle::FlatBySize:
            return buildFlat(z, false);
        case BoxStyle::PaperBag:
            return buildPaperBag(z);
        case BoxStyle::CardSingle:
        case BoxStyle::CardDouble:
        case BoxStyle::CardMounted:
            return buildFlat(z, true);
        default:
            return {};
    }
}

MarkSpec cartonFamilyMarks(BoxStyle style, const DielineSizes& z) {
    switch (style) {
        case BoxStyle::Carton:
            return cartonMarks(z);
        case BoxStyle::TissueBox:
            return tissueBoxMarks(z);
        case BoxStyle::FlatBySize:
            return flatMarks(z, "展开长", "展开宽");
        case BoxStyle::PaperBag:
            return paperBagMarks(z);
        case BoxStyle::CardSingle:
        case BoxStyle::CardDouble:
        case BoxStyle::CardMounted:
            return flatMarks(z, "卡牌长", "卡牌宽");
        default:
            return {};
    }
}

}  // namespace tessavir
