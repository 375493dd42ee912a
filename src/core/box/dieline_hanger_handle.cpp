// Hanger box (3), handle box (4) and handle-lock box (5): the tuck-end body with a lock bottom,
// each with its own top. Offsets are sums of 32-bit pixel sizes taken in double precision and are
// truncated to pixels only when drawn.

#include <cmath>
#include <limits>

#include "core/box/dieline.h"
#include "core/box/dimension_marks.h"
#include "core/box/lock_bottom.h"
#include "core/common/numbers.h"

namespace tessavir {
namespace {

// The hanger box's body starts below whichever is higher: the hanger, or the lid with its tuck
// flap. A tie keeps the hanger, so both tops then lie on the flat's top edge. Lid and tuck are
// summed as a stored pixel size is, so that a top height typed as 宽 + 插舌 (the default the style
// sets) meets them as a tie rather than falling short by the rounding of three separate floats.
double hangerBodyTop(const DielineSizes& z) {
    const double lidAndTuck = z.T + z.W;
    // Beyond the float range the sum stays as it is: the tie cannot matter there.
    const double stored = z.floatSums && std::fabs(lidAndTuck) <= std::numeric_limits<float>::max()
                              ? toFloat(lidAndTuck)
                              : lidAndTuck;
    return greaterOrEqual(z.A, stored) ? z.A : lidAndTuck;
}

void fillFrame(Dieline& d, const DielineSizes& z, double height) {
    d.panelEdges = {
        0, z.P, z.P + z.L, z.P + z.L + z.W, z.P + 2 * z.L + z.W, z.P + 2 * z.L + 2 * z.W};
    d.width = z.P + 2 * z.L + 2 * z.W;
    d.height = height;
}

// Lock bottom below the body fold at y = top, traced as styles 3 and 4 cut it: hook of panel 4,
// tab of panel 3 measured from its right edge, hook of panel 2, then panel 1's flap with its
// notch from g to L - g.
void addLockBottomFromOppositeEdges(DielineBuilder& b, const DielineSizes& z, double top) {
    const double P = z.P, L = z.L, W = z.W, H = z.H, B = z.B, g = z.g, gn = z.g * z.n, d = z.d;
    const double fold = top + H, notch = top + W / 2 + H, hook = top + H + g,
                 hookEnd = top + H + g + d, edge = top + H + B;
    b.line(P + 2 * L + 2 * W, fold, P + 2 * L + 3 * W / 2, hook);
    b.line(P + 2 * L + 3 * W / 2, hook, P + 2 * L + 3 * W / 2, hookEnd);
    b.line(P + 2 * L + 3 * W / 2, hookEnd, P + 2 * L + W, hookEnd);
    b.line(P + 2 * L + W, fold, P + 2 * L + W - g, notch);
    b.line(P + 2 * L + W - g, notch, P + 2 * L + W - g, edge);
    b.line(P + 2 * L + W - g, edge, P + 2 * L + W - gn, edge);
    b.line(P + 2 * L + W - gn, edge, P + 2 * L + W - gn, notch);
    b.line(P + 2 * L + W - gn, notch, P + L + W, fold);
    b.line(P + L + W, hookEnd, P + L + W / 2, hookEnd);
    b.line(P + L + W / 2, hookEnd, P + L + W / 2, hook);
    b.line(P + L + W / 2, hook, P + L, fold);
    b.line(P + L, edge, P + L - g, edge);
    b.line(P + L - g, edge, P + L - g, notch);
    b.line(P + L - g, notch, P + g, notch);
    b.line(P + g, notch, P + g, edge);
    b.line(P + g, edge, P, edge);
}

Dieline buildHanger(const DielineSizes& z) {
    const double P = z.P, L = z.L, W = z.W, H = z.H, T = z.T, I = z.I, A = z.A, B = z.B, F = z.F,
                 g = z.g, d = z.d;
    const double Yb = hangerBodyTop(z);
    const double hangerTop = Yb - A, tuckTop = Yb - T - W, hangerMid = Yb - A / 2;
    Dieline dl;
    DielineBuilder b{dl};
    // Glue flap.
    b.line(P, Yb + H, 0, Yb + 19 * H / 20);
    b.line(0, Yb + 19 * H / 20, 0, Yb + H / 20);
    b.line(0, Yb + H / 20, P, Yb);
    // Panel 1 and the hanger with chamfered corners; along the body panel 1's sides are the folds
    // to the glue flap and to panel 2.
    b.line(P, hangerTop + 6, P, Yb + H + B);
    b.creaseAlong({{Yb, Yb + H}});
    b.line(P, hangerTop + 6, P + 6, hangerTop);
    b.line(P + 6, hangerTop, P + L - 6, hangerTop);
    b.line(P + L - 6, hangerTop, P + L, hangerTop + 6);
    b.line(P + L, hangerTop + 6, P + L, Yb + H + B);
    b.creaseAlong({{Yb, Yb + H}});
    // Dust flap of panel 2, shoulder towards panel 1.
    b.line(P + L, Yb, P + L + F, Yb - I);
    b.line(P + L + F, Yb - I, P + L + W - 2, Yb - I);
    b.line(P + L + W - 2, Yb - I, P + L + W - 2, Yb);
    // Panel 3 with its lid and tuck flap.
    b.line(P + L + W, tuckTop + 5, P + L + W, Yb + H + g + d);
    b.creaseAlong({{Yb, Yb + H}});
    b.line(P + L + W + 5, tuckTop, P + 2 * L + W - 5, tuckTop);
    b.line(P + 2 * L + W, tuckTop + 5, P + 2 * L + W, Yb + H + g + d);
    b.creaseAlong({{Yb, Yb + H}});
    b.arc(P + L + W, tuckTop, P + L + W + 10, tuckTop + 10,  // top-left: from up to left
          P + L + W + 5, tuckTop, P + L + W, tuckTop + 5);
    b.arc(P + 2 * L + W - 10, tuckTop, P + 2 * L + W, tuckTop + 10,  // top-right: right to up
          P + 2 * L + W, tuckTop + 5, P + 2 * L + W - 5, tuckTop);
    // Dust flap of panel 4, shoulder at the far end.
    b.line(P + 2 * L + W + 2, Yb, P + 2 * L + W + 2, Yb - I);
    b.line(P + 2 * L + W + 2, Yb - I, P + 2 * L + 2 * W - F, Yb - I);
    b.line(P + 2 * L + 2 * W - F, Yb - I, P + 2 * L + 2 * W, Yb);
    b.line(P + 2 * L + 2 * W, Yb, P + 2 * L + 2 * W, Yb + H);
    // Folds. The top one is the flat's edge where the dust flaps keep clear of panel 3.
    b.line(P, Yb, P + 2 * L + 2 * W, Yb);
    b.creaseAlong(
        {{P, P + L + W - 2}, {P + L + W, P + 2 * L + W}, {P + 2 * L + W + 2, P + 2 * L + 2 * W}});
    b.crease(P, Yb + H, P + 2 * L + 2 * W, Yb + H);
    b.crease(P, hangerMid + 3, P + L, hangerMid + 3);
    b.crease(P + L + W, Yb - W, P + 2 * L + W, Yb - W);
    // Hang hole: two cut-outs that meet when the hanger is folded double along hangerMid + 3.
    b.roundRect(P + L / 2 - 9, hangerMid + 11, P + L / 2 + 9, hangerMid + 6, 3, 3);
    b.roundRect(P + L / 2 - 9, hangerMid - 5, P + L / 2 + 9, hangerMid, 3, 3);
    addLockBottomFromOppositeEdges(b, z, Yb);
    fillFrame(dl, z, Yb + H + B);
    return dl;
}

// The top edge of a handle panel from x to x + L, with two 5-pixel lock notches 15 pixels in.
void addHandleTopEdge(DielineBuilder& b, double x, double L) {
    b.line(x, 0, x + 15, 0);
    b.line(x + 15, 0, x + 15, 10);
    b.line(x + 15, 10, x + 20, 0);
    b.line(x + 20, 0, x + L - 20, 0);
    b.line(x + L - 20, 0, x + L - 15, 10);
    b.line(x + L - 15, 10, x + L - 15, 0);
    b.line(x + L - 15, 0, x + L, 0);
}

Dieline buildHandle(const DielineSizes& z) {
    const double P = z.P, L = z.L, W = z.W, H = z.H, A = z.A, B = z.B, g = z.g, d = z.d, s = z.s;
    Dieline dl;
    DielineBuilder b{dl};
    addHandleTopEdge(b, P, L);
    b.line(P + L, 0, P + L, A + H + B);
    b.creaseAlong({{A, A + H}});
    b.line(P + L, A, P + L + W / 3, W / 2);
    b.line(P + L + W / 3, W / 2, P + L + 2 * W / 3, W / 2);
    b.line(P + L + 2 * W / 3, W / 2, P + L + W, A);
    b.line(P + L + W, A + H + g + d, P + L + W, 0);
    b.creaseAlong({{A, A + H}});
    addHandleTopEdge(b, P + L + W, L);
    b.line(P + 2 * L + W, 0, P + 2 * L + W, A + H + g + d);
    b.creaseAlong({{A, A + H}});
    b.line(P + 2 * L + W, A, P + 2 * L + 4 * W / 3, W / 2);
    b.line(P + 2 * L + 4 * W / 3, W / 2, P + 2 * L + 5 * W / 3, W / 2);
    b.line(P + 2 * L + 5 * W / 3, W / 2, P + 2 * L + 2 * W, A);
    b.line(P + 2 * L + 2 * W, A, P + 2 * L + 2 * W, A + H);
    addLockBottomFromOppositeEdges(b, z, A);
    b.line(P, A + H + B, P, 0);
    b.creaseAlong({{A, A + H}});
    // Glue flap.
    b.line(P, A, 0, A + H / 20);
    b.line(0, A + H / 20, 0, A + 19 * H / 20);
    b.line(0, A + 19 * H / 20, P, A + H);
    // Folds: handle panels and side flaps hinge on the whole width of the body's top.
    b.crease(P, A, P + 2 * L + 2 * W, A);
    b.crease(P, A + H, P + 2 * L + 2 * W, A + H);
    b.crease(P, A - W / 2, P + L, A - W / 2);
    b.crease(P + L + W, A - W / 2, P + 2 * L + W, A - W / 2);
    // Slots in the side flaps.
    b.rect(P + L + W / 2 - 2, W / 2 + 10, P + L + W / 2 + 2, A);
    b.rect(P + 2 * L + 3 * W / 2 - 2, W / 2 + 10, P + 2 * L + 3 * W / 2 + 2, A);
    // Handle holes, 80 × 25 mm of the real box: only where the panel is long enough and the
    // handle part stands high enough above its fold; a short handle part takes them lower.
    const double handleHeight = A - W / 2;
    if (greaterOrEqual(L, 80 * s) && greater(handleHeight, 35 * s)) {
        const double top = greaterOrEqual(handleHeight, 45 * s) ? 20 * s : handleHeight - 25 * s;
        const double bottom = greaterOrEqual(handleHeight, 45 * s) ? 45 * s : handleHeight;
        b.roundRect(P + L / 2 - 40 * s, top, P + L / 2 + 40 * s, bottom, 10, 10);
        b.roundRect(P + 3 * L / 2 + W - 40 * s, top, P + 3 * L / 2 + W + 40 * s, bottom, 10, 10);
    }
    fillFrame(dl, z, A + H + B);
    return dl;
}

Dieline buildHandleLock(const DielineSizes& z) {
    const double P = z.P, L = z.L, W = z.W, H = z.H, T = z.T, I = z.I, B = z.B, g = z.g, d = z.d;
    Dieline dl;
    DielineBuilder b{dl};
    // Slots first: handle slot and tuck slot of panel 1's lid, the two narrow slots and the lock
    // slot across the top fold of panel 3.
    b.rect(P + 2 * L / 5, T + 4 * W / 9, P + 3 * L / 5, T + 5 * W / 9);
    b.rect(P + 7 * L / 5 + W, T + 4 * W / 9, P + 57 * L / 40 + W, T + 5 * W / 9);
    b.rect(P + 63 * L / 40 + W, T + 4 * W / 9, P + 8 * L / 5 + W, T + 5 * W / 9);
    b.rect(P + 2 * L / 5, T, P + 3 * L / 5, T + 3);
    b.rect(P + 7 * L / 5 + W, T + W - H / 8, P + 8 * L / 5 + W, T + W + H / 8);
    // Tuck flap edge, lid tops and folds.
    b.line(P + L / 6, 0, P + 5 * L / 6, 0);
    b.line(P, T, P + L, T);  // the lid's edge beside the narrow tuck flap
    b.creaseAlong({{P + L / 6, P + 5 * L / 6}});
    b.line(P + L + W, T, P + 2 * L + W, T);
    b.line(P, T + W, P + L + W, T + W);
    b.creaseAlong({{P, P + L}, {P + L + 2, P + L + W - 2}});
    b.line(P + L + W, T + W, P + 2 * L + 2 * W, T + W);
    b.creaseAlong({{P + L + W, P + 2 * L + W}, {P + 2 * L + W + 2, P + 2 * L + 2 * W - 2}});
    b.crease(P, T + W + H, P + L + W, T + W + H);
    b.crease(P + L + W, T + W + H, P + 2 * L + 2 * W, T + W + H);
    b.line(P + L / 6, 0, P + L / 6, T);
    b.line(P + 5 * L / 6, 0, P + 5 * L / 6, T);
    // Glue flap.
    b.line(0, T + W + H / 20, 0, T + W + 19 * H / 20);
    b.line(0, T + W + H / 20, P, T + W);
    b.line(0, T + W + 19 * H / 20, P, T + W + H);
    // Panel edges, folds along the body.
    b.line(P, T, P, T + W + H + B);
    b.creaseAlong({{T + W, T + W + H}});
    b.line(P + L, T, P + L, T + W + H + B);
    b.creaseAlong({{T + W, T + W + H}});
    b.line(P + L + W, T, P + L + W, T + W + H + g + d);
    b.creaseAlong({{T + W, T + W + H}});
    b.line(P + 2 * L + W, T, P + 2 * L + W, T + W + H + g + d);
    b.creaseAlong({{T + W, T + W + H}});
    b.line(P + 2 * L + 2 * W, T + W, P + 2 * L + 2 * W, T + W + H);
    // Rectangular dust flaps of panels 2 and 4, 2 pixels clear of the folds.
    b.line(P + L + 2, T + W - I, P + L + 2, T + W);
    b.line(P + L + W - 2, T + W - I, P + L + W - 2, T + W);
    b.line(P + L + 2, T + W - I, P + L + W - 2, T + W - I);
    b.line(P + 2 * L + W + 2, T + W - I, P + 2 * L + W + 2, T + W);
    b.line(P + 2 * L + 2 * W - 2, T + W - I, P + 2 * L + 2 * W - 2, T + W);
    b.line(P + 2 * L + W + 2, T + W - I, P + 2 * L + 2 * W - 2, T + W - I);
    addTuckEndLockBottom(b, z, T + W);
    fillFrame(dl, z, T + W + H + B);
    return dl;
}

void addTopMarks(MarkSpec& m, const DielineSizes& z) {
    m.topTicks = {0, z.P, z.P + z.L, z.P + z.L + z.W};
    m.labels.push_back({"粘位", topLabelX(0, z.P, "粘位"), -35, false, MarkedField::Glue});
    m.labels.push_back(
        {"盒长", topLabelX(z.P, z.P + z.L, "盒长"), -35, false, MarkedField::Length});
    m.labels.push_back(
        {"盒宽", topLabelX(z.P + z.L, z.P + z.L + z.W, "盒宽"), -35, false, MarkedField::Width});
}

// A two-character label left of the flat; y is its top, 5 pixels above the middle of its span.
void addLeftLabel(MarkSpec& m, const char* text, double y, MarkedField field) {
    m.labels.push_back({text, -35, y, false, field});
}

}  // namespace

Dieline buildHangerHandleDieline(BoxStyle style, const DielineSizes& z) {
    switch (style) {
        case BoxStyle::HangerBox:
            return buildHanger(z);
        case BoxStyle::HandleBox:
            return buildHandle(z);
        case BoxStyle::HandleLockBox:
            return buildHandleLock(z);
        default:
            return {};
    }
}

MarkSpec hangerHandleMarks(BoxStyle style, const DielineSizes& z) {
    const double T = z.T, W = z.W, H = z.H, I = z.I, A = z.A, B = z.B;
    MarkSpec m;
    addTopMarks(m, z);
    switch (style) {
        case BoxStyle::HangerBox: {
            const double Yb = hangerBodyTop(z);
            m.leftTicks = {Yb - A, Yb, Yb + H, Yb + H + B};
            m.leftLines = {{Yb - A, Yb + H + B}};
            // The inner flap and the tuck flap stand on the right, beside panel 3's lid; these
            // marks sit at fixed canvas positions whatever the sizes.
            m.rightTicks = {Yb - I, Yb, Yb - W - T, Yb - W};
            m.rightLines = {{Yb - I, Yb}, {Yb - W - T, Yb - W}};
            addLeftLabel(m, "顶高", Yb - A / 2 - 5, MarkedField::Lock);
            addLeftLabel(m, "盒高", Yb + H / 2 - 5, MarkedField::Height);
            addLeftLabel(m, "底高", Yb + H + B / 2 - 5, MarkedField::Bottom);
            m.labels.push_back({"内舌", kRightLabelX, Yb - I / 2 - 5, true, MarkedField::Inner});
            m.labels.push_back({"插舌", kRightLabelX, Yb - W - T / 2 - 5, true, MarkedField::Tuck});
            break;
        }
        case BoxStyle::HandleBox:
            m.leftTicks = {0, A, A + H, A + H + B};
            m.leftLines = {{0, A + H + B}};
            addLeftLabel(m, "顶高", A / 2 - 5, MarkedField::Lock);
            addLeftLabel(m, "盒高", A + H / 2 - 5, MarkedField::Height);
            addLeftLabel(m, "底高", A + H + B / 2 - 5, MarkedField::Bottom);
            break;
        case BoxStyle::HandleLockBox:
            m.leftTicks = {0, T, T + W - I, T + W, T + W + H, T + W + H + B};
            m.leftLines = {{0, T}, {T + W - I, T + W}, {T + W, T + W + H + B}};
            addLeftLabel(m, "插舌", T / 2 - 5, MarkedField::Tuck);
            addLeftLabel(m, "内舌", T + W - I / 2 - 5, MarkedField::Inner);
            addLeftLabel(m, "盒高", T + W + H / 2 - 5, MarkedField::Height);
            addLeftLabel(m, "底高", T + W + H + B / 2 - 5, MarkedField::Bottom);
            break;
        default:
            return {};
    }
    return m;
}

}  // namespace tessavir
