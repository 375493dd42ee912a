// Tuck-end boxes: reverse tuck (top flap on panel 1, bottom flap on panel 3), straight tuck
// (both flaps on panel 1) and tuck top with an interlocking lock bottom.
//
// Columns from left to right: glue flap (0..P), panel 1 (length), panel 2 (width), panel 3
// (length), panel 4 (width). Rows on panel 1: tuck flap (0..T), lid (T..T+W), body (T+W..T+W+H).

#include <cmath>

#include "core/box/dieline.h"
#include "core/box/dimension_marks.h"
#include "core/box/lock_bottom.h"
#include "core/common/numbers.h"

namespace tessavir {
namespace {

// The rounded corners of the tuck flaps: radius 5 on the 10 x 10 box whose top-left is (x, y).
// Arcs run counter-clockwise on screen from the start ray to the end ray, so each corner starts
// on the tangent point that comes first in that sense.
void cornerTopLeft(DielineBuilder& b, double x, double y) {
    b.arc(x, y, x + 10, y + 10, x + 5, y, x, y + 5);
}
void cornerTopRight(DielineBuilder& b, double x, double y) {
    b.arc(x, y, x + 10, y + 10, x + 10, y + 5, x + 5, y);
}
void cornerBottomLeft(DielineBuilder& b, double x, double y) {
    b.arc(x, y, x + 10, y + 10, x, y + 5, x + 5, y + 10);
}
void cornerBottomRight(DielineBuilder& b, double x, double y) {
    b.arc(x, y, x + 10, y + 10, x + 5, y + 10, x + 10, y + 5);
}

// A slot for the lock tongue: an open rectangle 16 pixels wide (not scaled) and 2K high,
// centred on a fold. The two long sides come first, the two short sides later in the list, so
// the caller places them.
struct LockSlot {
    double left, right, top, bottom;
};
LockSlot slotAt(double middleX, double foldY, double K) {
    return {middleX - 8, middleX + 8, foldY - K, foldY + K};
}

// Reverse tuck and straight tuck share one list of 38 calls; the straight tuck moves the bottom
// lid and its tuck flap to panel 1, the bottom slot to panel 3 and swaps the shoulders of the
// bottom dust flaps.
void buildTuckBothEnds(DielineBuilder& b, bool straight, const DielineSizes& z) {
    const double P = z.P, L = z.L, W = z.W, H = z.H, T = z.T, I = z.I, K = z.K, F = z.F;
    const double topFold = T + W;
    const double bottomFold = T + W + H;
    const double bottomLidFold = T + 2 * W + H;
    const double flatBottom = 2 * T + 2 * W + H;
    const double topDustEdge = T + W - I;
    const double bottomDustEdge = T + W + I + H;
    // The bottom lid and its tuck flap hang from panel 1 (straight) or panel 3 (reverse).
    const double lidLeft = straight ? P : P + L + W;
    const double lidRight = straight ? P + L : P + 2 * L + W;

    const LockSlot top = slotAt(P + 3 * L / 2 + W, topFold, K);
    const LockSlot bottom = slotAt(straight ? P + 3 * L / 2 + W : P + L / 2, bottomFold, K);

    // Top tuck flap on panel 1, then the bottom tuck flap's corners.
    b.line(P + 5, 0, P + L - 5, 0);
    cornerTopLeft(b, P, 0);
    cornerTopRight(b, P + L - 10, 0);
    cornerBottomLeft(b, lidLeft, flatBottom - 10);
    cornerBottomRight(b, lidRight - 10, flatBottom - 10);

    b.crease(P, T, P + L, T);
    // The body's folds hinge the lids and the dust flaps; beside a flap (2 pixels clear of it)
    // and above or below a panel without a lid they are the flat's edge.
    const double p2 = P + L + 2, p2End = P + L + W - 2, p4 = P + 2 * L + W + 2,
                 p4End = P + 2 * L + 2 * W - 2;
    b.line(P, topFold, P + 2 * L + 2 * W, topFold);
    b.creaseAlong({{P, P + L}, {p2, p2End}, {p4, p4End}});
    b.line(P, bottomFold, P + 2 * L + 2 * W, bottomFold);
    b.creaseAlong({{lidLeft, lidRight}, {p2, p2End}, {p4, p4End}});

    // Free edges of the dust flaps; each keeps 2 pixels clear of the folds beside it and leaves
    // room for its shoulder on the side where the tuck flap slides in.
    b.line(P + L + 2, topDustEdge, P + L + W - F - 2, topDustEdge);
    b.line(P + 2 * L + W + F + 2, topDustEdge, P + 2 * L + 2 * W - 2, topDustEdge);
    if (straight) {
        b.line(P + L + 2, bottomDustEdge, P + L + W - F - 2, bottomDustEdge);
        b.line(P + 2 * L + W + F + 2, bottomDustEdge, P + 2 * L + 2 * W - 2, bottomDustEdge);
    } else {
        b.line(P + L + F + 2, bottomDustEdge, P + L + W - 2, bottomDustEdge);
        b.line(P + 2 * L + W + 2, bottomDustEdge, P + 2 * L + 2 * W - F - 2, bottomDustEdge);
    }

    b.crease(lidLeft, bottomLidFold, lidRight, bottomLidFold);
    b.line(lidLeft + 5, flatBottom, lidRight - 5, flatBottom);

    // The glue flap is a trapezoid: its outer edge spans 1/20 to 19/20 of the body height.
    b.line(0, topFold + H / 20, 0, topFold + 19 * H / 20);
    b.line(0, topFold + H / 20, P, topFold);
    b.line(0, topFold + 19 * H / 20, P, bottomFold);

    // Panel 1's sides run from the top tuck flap's corners down to the body (straight: on through
    // the bottom lid to the bottom tuck flap's corners); along the body they are the folds to the
    // glue flap and to panel 2.
    const double panel1End = straight ? flatBottom - 5 : bottomFold;
    b.line(P, 5, P, panel1End);
    b.creaseAlong({{topFold, bottomFold}});
    b.line(P + L, 5, P + L, panel1End);
    b.creaseAlong({{topFold, bottomFold}});

    // Panel 2's dust flaps: the top one's shoulder is next to panel 3; the bottom one's is next
    // to panel 1 (reverse) or panel 3 (straight).
    b.line(P + L + 2, topDustEdge, P + L + 2, topFold);
    if (straight)
        b.line(P + L + 2, bottomFold, P + L + 2, bottomDustEdge);
    else
        b.line(P + L + 2, bottomFold, P + L + F + 2, bottomDustEdge);
    b.line(P + L + W - F - 2, topDustEdge, P + L + W - 2, topFold);
    if (straight)
        b.line(P + L + W - 2, bottomFold, P + L + W - F - 2, bottomDustEdge);
    else
        b.line(P + L + W - 2, bottomFold, P + L + W - 2, bottomDustEdge);

    // Panel 3's sides: through the bottom lid to the bottom tuck flap's corners (reverse), or the
    // body only (straight).
    const double panel3End = straight ? bottomFold : flatBottom - 5;
    b.line(P + L + W, topFold, P + L + W, panel3End);
    b.creaseAlong({{topFold, bottomFold}});
    b.line(P + 2 * L + W, topFold, P + 2 * L + W, panel3End);
    b.creaseAlong({{topFold, bottomFold}});

    // Panel 4's dust flaps: the top shoulder is next to panel 3; at the bottom the far end counts
    // as next to panel 1.
    b.line(P + 2 * L + W + F + 2, topDustEdge, P + 2 * L + W + 2, topFold);
    if (straight)
        b.line(P + 2 * L + W + 2, bottomFold, P + 2 * L + W + F + 2, bottomDustEdge);
    else
        b.line(P + 2 * L + W + 2, bottomFold, P + 2 * L + W + 2, bottomDustEdge);
    b.line(P + 2 * L + 2 * W - 2, topDustEdge, P + 2 * L + 2 * W - 2, topFold);
    if (straight)
        b.line(P + 2 * L + 2 * W - 2, bottomFold, P + 2 * L + 2 * W - 2, bottomDustEdge);
    else
        b.line(P + 2 * L + 2 * W - 2, bottomFold, P + 2 * L + 2 * W - F - 2, bottomDustEdge);

    b.line(P + 2 * L + 2 * W, topFold, P + 2 * L + 2 * W, bottomFold);

    // Lock slots: long sides of both, then the short sides of both.
    b.line(top.left, top.top, top.right, top.top);
    b.line(top.left, top.bottom, top.right, top.bottom);
    b.line(bottom.left, bottom.bottom, bottom.right, bottom.bottom);
    b.line(bottom.left, bottom.top, bottom.right, bottom.top);
    b.line(top.left, top.top, top.left, top.bottom);
    b.line(top.right, top.top, top.right, top.bottom);
    b.line(bottom.left, bottom.top, bottom.left, bottom.bottom);
    b.line(bottom.right, bottom.top, bottom.right, bottom.bottom);
}

// Tuck top as in the reverse tuck; the bottom interlocks: panel 1 a flap of depth B with a notch,
// panel 3 a tab with diagonal shoulders, panels 2 and 4 hooks that step down at their middle.
void buildTuckTopLockBottom(DielineBuilder& b, const DielineSizes& z) {
    const double P = z.P, L = z.L, W = z.W, H = z.H, T = z.T, I = z.I, K = z.K, F = z.F, B = z.B,
                 g = z.g, d = z.d;
    const double topFold = T + W;
    const double fold = T + W + H;     // bottom fold
    const double flapEdge = fold + B;  // lower edge of panel 1's flap and panel 3's tab
    const double hookEdge = fold + g + d;
    const double topDustEdge = T + W - I;
    const LockSlot top = slotAt(P + 3 * L / 2 + W, topFold, K);

    b.line(P + 5, 0, P + L - 5, 0);
    cornerTopLeft(b, P, 0);
    cornerTopRight(b, P + L - 10, 0);
    b.crease(P, T, P + L, T);
    b.line(P, topFold, P + 2 * L + 2 * W, topFold);
    b.creaseAlong(
        {{P, P + L}, {P + L + 2, P + L + W - 2}, {P + 2 * L + W + 2, P + 2 * L + 2 * W - 2}});
    // Every panel's bottom flap, hook or tab hinges on the whole width of the bottom fold.
    b.crease(P, fold, P + 2 * L + 2 * W, fold);
    b.line(P + L + 2, topDustEdge, P + L + W - F - 2, topDustEdge);
    b.line(P + 2 * L + W + F + 2, topDustEdge, P + 2 * L + 2 * W - 2, topDustEdge);

    b.line(0, topFold + H / 20, 0, topFold + 19 * H / 20);
    b.line(0, topFold + H / 20, P, topFold);
    b.line(0, topFold + 19 * H / 20, P, fold);

    b.line(P, 5, P, flapEdge);
    b.creaseAlong({{topFold, fold}});
    b.line(P + L, 5, P + L, flapEdge);
    b.creaseAlong({{topFold, fold}});
    b.line(P + L + 2, topDustEdge, P + L + 2, topFold);
    b.line(P + L + W - F - 2, topDustEdge, P + L + W - 2, topFold);
    b.line(P + L + W, topFold, P + L + W, hookEdge);
    b.creaseAlong({{topFold, fold}});
    b.line(P + 2 * L + W, topFold, P + 2 * L + W, hookEdge);
    b.creaseAlong({{topFold, fold}});
    b.line(P + 2 * L + W + F + 2, topDustEdge, P + 2 * L + W + 2, topFold);
    b.line(P + 2 * L + 2 * W - 2, topDustEdge, P + 2 * L + 2 * W - 2, topFold);
    b.line(P + 2 * L + 2 * W, topFold, P + 2 * L + 2 * W, fold);

    b.line(top.left, top.top, top.right, top.top);
    b.line(top.left, top.bottom, top.right, top.bottom);
    b.line(top.left, top.top, top.left, top.bottom);
    b.line(top.right, top.top, top.right, top.bottom);

    addTuckEndLockBottom(b, z, topFold);
}

bool hasLockTongue(const DielineSizes& z) {
    return std::fabs(z.K) > kTolerance;
}

}  // namespace

Dieline buildTuckEndDieline(BoxStyle style, const DielineSizes& z) {
    Dieline d;
    DielineBuilder b{d};
    const double P = z.P, L = z.L, W = z.W, H = z.H, T = z.T, B = z.B;
    if (style == BoxStyle::TuckTopLockBottom)
        buildTuckTopLockBottom(b, z);
    else
        buildTuckBothEnds(b, style == BoxStyle::StraightTuck, z);
    d.panelEdges = {0, P, P + L, P + L + W, P + 2 * L + W, P + 2 * L + 2 * W};
    // The flat's extent, as the unfolded size gives it.
    d.width = P + 2 * L + 2 * W;
    d.height = style == BoxStyle::TuckTopLockBottom ? T + W + H + B : 2 * T + 2 * W + H;
    return d;
}

MarkSpec tuckEndMarks(BoxStyle style, const DielineSizes& z) {
    const double P = z.P, L = z.L, W = z.W, H = z.H, T = z.T, I = z.I, K = z.K, B = z.B;
    const bool lockBottom = style == BoxStyle::TuckTopLockBottom;
    const double bodyEnd = lockBottom ? T + W + H + B : T + W + H;

    MarkSpec m;
    m.topTicks = {0, P, P + L, P + L + W};
    m.leftTicks = {0, T, T + W - I, T + W, T + W + H};
    if (lockBottom) m.leftTicks.push_back(T + W + H + B);
    m.leftLines = {{0, T}, {T + W - I, T + W}, {T + W, bodyEnd}};
    if (hasLockTongue(z)) {
        m.rightTicks = {T + W - K, T + W};
        m.rightLines = {{T + W - K, T + W}};
    }
    using enum MarkedField;
    m.labels = {
        {"粘位", P / 2 - 11, -35, false, Glue},
        {"盒长", P + L / 2 - 11, -35, false, Length},
        {"盒宽", P + L + W / 2 - 11, -35, false, Width},
        {"插舌", -35, T / 2 - 5, false, Tuck},
        {"内舌", -35, T + W - I / 2 - 5, false, Inner},
        {"盒高", -35, T + W + H / 2 - 5, false, Height},
    };
    if (lockBottom) m.labels.push_back({"底高", -35, T + W + H + B / 2 - 5, false, Bottom});
    if (hasLockTongue(z)) m.labels.push_back({"锁舌", kRightLabelX, T + W - K / 2 - 5, true, Lock});
    return m;
}

}  // namespace tessavir
