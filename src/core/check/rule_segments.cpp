#include "core/check/rule_segments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessavir {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// A curve is never split finer than this, whatever its size: a huge ellipse keeps a bounded
// number of chords (and lies a little further from them).
constexpr int kMaxChords = 512;

struct Ellipse {
    double cx = 0, cy = 0, rx = 0, ry = 0;

    // The point at parameter t, counter-clockwise as on paper (y grows downward here).
    PlanePoint at(double t) const { return {cx + rx * std::cos(t), cy - ry * std::sin(t)}; }
};

Ellipse ellipseIn(double x1, double y1, double x2, double y2) {
    return {(x1 + x2) / 2, (y1 + y2) / 2, std::fabs(x2 - x1) / 2, std::fabs(y2 - y1) / 2};
}

// Chords along the ellipse from parameter t0 to t1 (t1 > t0), each within `tolerance` of it.
void addChords(std::vector<PlaneSegment>& out, const Ellipse& e, double t0, double t1,
               double tolerance) {
    const double r = std::max(e.rx, e.ry);
    if (!(r > 0) || !std::isfinite(r) || !std::isfinite(t1 - t0)) return;
    // A chord spanning the angle a lies r (1 − cos(a/2)) inside a circle of radius r.
    const double step = tolerance >= r ? std::numbers::pi / 2 : 2 * std::acos(1 - tolerance / r);
    const double wanted = std::ceil((t1 - t0) / step);
    const int chords = wanted >= kMaxChords ? kMaxChords
                       : wanted > 1         ? static_cast<int>(wanted)
                                            : 1;
    PlanePoint from = e.at(t0);
    for (int k = 1; k <= chords; ++k) {
        const PlanePoint to = e.at(t0 + (t1 - t0) * k / chords);
        out.push_back({from, to});
        from = to;
    }
}

// The parameter of the ellipse's point on the ray from its centre through (x, y).
double parameterOfRay(const Ellipse& e, double x, double y) {
    const double angle = std::atan2(e.cy - y, x - e.cx);
    if (e.rx == e.ry) return angle;
    return std::atan2(e.rx * std::sin(angle), e.ry * std::cos(angle));
}

void addArc(std::vector<PlaneSegment>& out, const DielinePrim& p, double tolerance) {
    // Counter-clockwise from the start ray to the end ray; equal rays make the whole ellipse.
    const Ellipse e = ellipseIn(p.x1, p.y1, p.x2, p.y2);
    const double from = parameterOfRay(e, p.sx, p.sy);
    double to = parameterOfRay(e, p.ex, p.ey);
    while (to <= from) to += kTwoPi;
    addChords(out, e, from, to, tolerance);
}

void addFrame(std::vector<PlaneSegment>& out, const DielinePrim& p, double cornerW, double cornerH,
              double tolerance) {
    const double left = std::min(p.x1, p.x2), right = std::max(p.x1, p.x2);
    const double top = std::min(p.y1, p.y2), bottom = std::max(p.y1, p.y2);
    const double rx = std::min(std::fabs(cornerW), right - left) / 2;
    const double ry = std::min(std::fabs(cornerH), bottom - top) / 2;
    out.push_back({{left + rx, top}, {right - rx, top}});
    out.push_back({{right, top + ry}, {right, bottom - ry}});
    out.push_back({{right - rx, bottom}, {left + rx, bottom}});
    out.push_back({{left, bottom - ry}, {left, top + ry}});
    if (rx <= 0 || ry <= 0) return;
    const double quarter = std::numbers::pi / 2;
    const Ellipse corners[4] = {{right - rx, top + ry, rx, ry},
                                {left + rx, top + ry, rx, ry},
                                {left + rx, bottom - ry, rx, ry},
                                {right - rx, bottom - ry, rx, ry}};
    for (int i = 0; i < 4; ++i)
        addChords(out, corners[i], quarter * i, quarter * (i + 1), tolerance);
}

}  // namespace

std::vector<PlaneSegment> ruleSegments(const Dieline& dieline, double chordTolerance) {
    std::vector<PlaneSegment> out;
    for (const DielinePrim& p : dieline.prims) {
        switch (p.kind) {
            case PrimKind::Line:
                out.push_back({{p.x1, p.y1}, {p.x2, p.y2}});
                break;
            case PrimKind::Arc:
                addArc(out, p, chordTolerance);
                break;
            case PrimKind::Ellipse:
                addChords(out, ellipseIn(p.x1, p.y1, p.x2, p.y2), 0, kTwoPi, chordTolerance);
                break;
            case PrimKind::Rect:
                addFrame(out, p, 0, 0, chordTolerance);
                break;
            case PrimKind::RoundRect:
                addFrame(out, p, p.cornerW, p.cornerH, chordTolerance);
                break;
        }
    }
    return out;
}

}  // namespace tessavir
