#include "core/check/outline_overlap.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tessavir {
namespace {

struct Edge {
    PlanePoint a, b;  // a.y < b.y
    double xAt(double y) const { return a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y); }
};

// The edges of an outline, moved, that are not level and reach into the band top..bottom.
std::vector<Edge> edgesIn(const Outline& o, double dx, double dy, double top, double bottom) {
    std::vector<Edge> out;
    const std::size_t n = o.points.size();
    for (std::size_t i = 0; i < n; ++i) {
        PlanePoint p = o.points[i], q = o.points[(i + 1) % n];
        p = {p.x + dx, p.y + dy};
        q = {q.x + dx, q.y + dy};
        if (p.y == q.y) continue;
        if (p.y > q.y) std::swap(p, q);
        if (q.y <= top || p.y >= bottom) continue;
        out.push_back({p, q});
    }
    return out;
}

// Where the outline is inside along the level line at y: pairs of crossings, left to right.
void spansAt(const std::vector<Edge>& edges, double y, std::vector<double>& xs) {
    xs.clear();
    for (const Edge& e : edges)
        if (e.a.y < y && y < e.b.y) xs.push_back(e.xAt(y));
    std::sort(xs.begin(), xs.end());
}

// The length both sets of spans cover.
double commonLength(const std::vector<double>& a, const std::vector<double>& b) {
    double length = 0;
    std::size_t i = 0, j = 0;
    while (i + 1 < a.size() && j + 1 < b.size()) {
        const double from = std::max(a[i], b[j]), to = std::min(a[i + 1], b[j + 1]);
        if (to > from) length += to - from;
        if (a[i + 1] < b[j + 1])
            i += 2;
        else
            j += 2;
    }
    return length;
}

// The heights at which two edges cross inside the box.
void addCrossing(const Edge& e, const Edge& f, double left, double right, std::vector<double>& ys) {
    const double top = std::max(e.a.y, f.a.y), bottom = std::min(e.b.y, f.b.y);
    if (!(bottom > top)) return;
    // Their horizontal distance changes linearly with y over the heights both span.
    const double d0 = e.xAt(top) - f.xAt(top), d1 = e.xAt(bottom) - f.xAt(bottom);
    if ((d0 < 0 && d1 > 0) || (d0 > 0 && d1 < 0)) {
        const double y = top + (bottom - top) * d0 / (d0 - d1);
        const double x = e.xAt(y);
        if (x >= left && x <= right) ys.push_back(y);
    }
}

}  // namespace

double overlapArea(const Outline& a, const Outline& b, double dx, double dy) {
    const double left = std::max(a.left, b.left + dx), right = std::min(a.right, b.right + dx);
    const double top = std::max(a.top, b.top + dy), bottom = std::min(a.bottom, b.bottom + dy);
    if (!(right > left) || !(bottom > top)) return 0;
    const std::vector<Edge> ea = edgesIn(a, 0, 0, top, bottom);
    const std::vector<Edge> eb = edgesIn(b, dx, dy, top, bottom);

    // Between consecutive heights of this list no corner lies and no two edges cross, so the
    // common length changes linearly with y and its value half-way is the band's mean.
    std::vector<double> ys = {top, bottom};
    for (const std::vector<Edge>* edges : {&ea, &eb}) {
        for (const Edge& e : *edges) {
            if (e.a.y > top) ys.push_back(e.a.y);
            if (e.b.y < bottom) ys.push_back(e.b.y);
        }
    }
    auto inBox = [&](const Edge& e) {
        return std::max(e.a.x, e.b.x) >= left && std::min(e.a.x, e.b.x) <= right;
    };
    for (const Edge& e : ea) {
        if (!inBox(e)) continue;
        for (const Edge& f : eb)
            if (inBox(f)) addCrossing(e, f, left, right, ys);
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    double area = 0;
    std::vector<double> xa, xb;
    for (std::size_t k = 0; k + 1 < ys.size(); ++k) {
        const double height = ys[k + 1] - ys[k];
        if (!(height > 0)) continue;
        const double y = (ys[k] + ys[k + 1]) / 2;
        spansAt(ea, y, xa);
        spansAt(eb, y, xb);
        area += commonLength(xa, xb) * height;
    }
    return area;
}

}  // namespace tessavir
