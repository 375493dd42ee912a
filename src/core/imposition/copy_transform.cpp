#include "core/imposition/copy_transform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/imposition/copy_pieces.h"

namespace tessavir {
namespace {

struct Point {
    double x, y;
};

// Applies a point map to every coordinate of a primitive. Closed shapes and arc boxes are given
// back with their corners in order (left < right, top < bottom); arc rays follow their points, so
// a map that preserves orientation keeps every arc counter-clockwise.
template <typename Map>
DielinePrim mapPrim(const DielinePrim& p, Map map, bool swapCorners) {
    DielinePrim out = p;
    const Point a = map(Point{p.x1, p.y1}), b = map(Point{p.x2, p.y2});
    out.x1 = a.x;
    out.y1 = a.y;
    out.x2 = b.x;
    out.y2 = b.y;
    if (p.kind != PrimKind::Line) {
        if (out.x1 > out.x2) std::swap(out.x1, out.x2);
        if (out.y1 > out.y2) std::swap(out.y1, out.y2);
    }
    if (p.kind == PrimKind::Arc) {
        const Point s = map(Point{p.sx, p.sy}), e = map(Point{p.ex, p.ey});
        out.sx = s.x;
        out.sy = s.y;
        out.ex = e.x;
        out.ey = e.y;
    }
    if (swapCorners) std::swap(out.cornerW, out.cornerH);
    return out;
}

Dieline halfTurned(const Dieline& d) {
    const double w = d.width, h = d.height;
    auto map = [&](Point p) { return Point{w - p.x, h - p.y}; };
    Dieline out;
    out.width = w;
    out.height = h;
    out.prims.reserve(d.prims.size());
    for (const DielinePrim& p : d.prims) out.prims.push_back(mapPrim(p, map, false));
    for (auto it = d.panelEdges.rbegin(); it != d.panelEdges.rend(); ++it)
        out.panelEdges.push_back(w - *it);
    return out;
}

Dieline quarterTurned(const Dieline& d) {
    // Counter-clockwise on screen (y downward): the left edge comes to lie along the bottom.
    const double w = d.width;
    auto map = [&](Point p) { return Point{p.y, w - p.x}; };
    Dieline out;
    out.width = d.height;
    out.height = d.width;
    out.prims.reserve(d.prims.size());
    for (const DielinePrim& p : d.prims) out.prims.push_back(mapPrim(p, map, true));
    return out;
}

// Upside down with the glue flap kept at the left: the strips of the flat between its panel
// edges are each turned through 180° and laid again in the order glue flap, 3, 2, 1, 4.
class Inverter {
  public:
    explicit Inverter(const Dieline& d) : d_(d) {
        for (size_t k = 0; k < 6; ++k) e_[k] = d.panelEdges[k];
        double size = std::max({1.0, std::fabs(d.width), std::fabs(d.height)});
        for (double v : e_) size = std::max(size, std::fabs(v));
        eps_ = 1e-9 * size;
        const double w2 = e_[3] - e_[2], w3 = e_[4] - e_[3];
        start_ = {e_[0], e_[1] + w3 + w2, e_[1] + w3, e_[1], e_[4]};
    }

    Dieline run() {
        // Split every primitive into strips; lines on an edge between two strips belong to both.
        std::vector<Part> parts;
        for (const DielinePrim& p : d_.prims) split(p, parts);
        for (const Part& part : parts)
            if (part.column >= 0) measure(part.column, part.prim);

        Dieline out;
        out.width = d_.width;
        out.height = d_.height;
        for (const Part& part : parts) {
            if (part.column >= 0) {
                out.prims.push_back(place(part.column, part.prim));
                continue;
            }
            // An edge line serves each neighbouring strip only where that strip's own lines
            // meet the edge, so a lid's side does not follow the strip next to it.
            const int edge = part.edge;
            for (int column : {edge - 1, edge}) {
                const Range& meets = edgeRange_[column][column == edge ? 0 : 1];
                if (!meets.used) continue;
                DielinePrim clipped = part.prim;
                const bool down = clipped.y1 <= clipped.y2;
                double top = std::min(clipped.y1, clipped.y2),
                       bottom = std::max(clipped.y1, clipped.y2);
                top = std::max(top, meets.top);
                bottom = std::min(bottom, meets.bottom);
                if (bottom - top <= eps_) continue;
                clipped.y1 = down ? top : bottom;
                clipped.y2 = down ? bottom : top;
                out.prims.push_back(place(column, clipped));
            }
        }
        out.panelEdges = {e_[0], start_[3], start_[2], start_[1], start_[4], e_[5]};
        return out;
    }

  private:
    struct Part {
        DielinePrim prim;
        int column = -1;  // strip 0 (glue flap) to 4 (panel 4), or -1 for a line on an edge
        int edge = 0;     // the inner edge 1..4 that such a line lies on
    };
    struct Range {
        bool used = false;
        double top = 0, bottom = 0;
    };

    int columnOf(double x) const {
        for (int k = 1; k <= 4; ++k)
            if (x < e_[k]) return k - 1;
        return 4;
    }

    void addLine(const DielinePrim& line, std::vector<Part>& parts) const {
        Part part;
        part.prim = line;
        if (std::fabs(line.x1 - line.x2) <= eps_) {
            for (int k = 1; k <= 4; ++k) {
                if (std::fabs(line.x1 - e_[k]) <= eps_) {
                    part.edge = k;
                    parts.push_back(part);
                    return;
                }
            }
        }
        part.column = columnOf((line.x1 + line.x2) / 2);
        parts.push_back(part);
    }

    // Lines crossing inner edges (the folds running across several panels) are cut there.
    void split(const DielinePrim& p, std::vector<Part>& parts) const {
        if (p.kind != PrimKind::Line) {
            Part part;
            part.prim = p;
            part.column = columnOf((p.x1 + p.x2) / 2);
            parts.push_back(part);
            return;
        }
        const bool forward = p.x1 <= p.x2;
        const double from = std::min(p.x1, p.x2), to = std::max(p.x1, p.x2);
        DielinePrim rest = p;
        const auto at = [&](double x) {
            const double t = (x - p.x1) / (p.x2 - p.x1);
            return p.y1 + t * (p.y2 - p.y1);
        };
        std::vector<double> cuts;
        for (int k = 1; k <= 4; ++k)
            if (e_[k] > from + eps_ && e_[k] < to - eps_) cuts.push_back(e_[k]);
        if (!forward) std::reverse(cuts.begin(), cuts.end());
        for (double x : cuts) {
            DielinePrim piece = rest;
            piece.x2 = x;
            piece.y2 = at(x);
            addLine(piece, parts);
            rest.x1 = x;
            rest.y1 = piece.y2;
        }
        addLine(rest, parts);
    }

    static void extend(Range& r, double top, double bottom) {
        if (!r.used) {
            r = {true, top, bottom};
            return;
        }
        r.top = std::min(r.top, top);
        r.bottom = std::max(r.bottom, bottom);
    }

    // The strip's height range, and the heights at which its lines meet its two edges.
    void measure(int column, const DielinePrim& p) {
        extend(range_[column], std::min(p.y1, p.y2), std::max(p.y1, p.y2));
        for (int side : {0, 1}) {
            const double edge = e_[column + side];
            Range& meets = edgeRange_[column][side];
            if (p.kind == PrimKind::Line) {
                if (std::fabs(p.x1 - edge) <= eps_) extend(meets, p.y1, p.y1);
                if (std::fabs(p.x2 - edge) <= eps_) extend(meets, p.y2, p.y2);
            } else if (std::fabs(p.x1 - edge) <= eps_ || std::fabs(p.x2 - edge) <= eps_) {
                extend(meets, std::min(p.y1, p.y2), std::max(p.y1, p.y2));
            }
        }
    }

    DielinePrim place(int column, const DielinePrim& p) const {
        const double h = d_.height;
        if (column == 0) {
            // The glue flap keeps its shape and moves to the body's mirrored height.
            const double dy = range_[0].used ? h - range_[0].top - range_[0].bottom : 0;
            auto map = [&](Point q) { return Point{q.x, q.y + dy}; };
            return mapPrim(p, map, false);
        }
        const double right = e_[column + 1], to = start_[column];
        auto map = [&](Point q) { return Point{to + right - q.x, h - q.y}; };
        return mapPrim(p, map, false);
    }

    const Dieline& d_;
    std::array<double, 6> e_{};
    std::array<double, 5> start_{};  // where each strip lies once inverted
    std::array<Range, 5> range_{};
    std::array<std::array<Range, 2>, 5> edgeRange_{};  // left and right edge of each strip
    double eps_ = 0;
};

}  // namespace

Dieline transformDieline(const Dieline& upright, CopyTurn turn, CopyPiece piece,
                         double pieceTwoTop) {
    const Dieline d = cutPiece(upright, piece, pieceTwoTop);
    switch (turn) {
        case CopyTurn::Upright:
            return d;
        case CopyTurn::HalfTurned:
            return halfTurned(d);
        case CopyTurn::Inverted:
            // Flats without panel columns have nothing to reorder: upside down is a half turn.
            if (d.panelEdges.size() != 6) return halfTurned(d);
            return Inverter(d).run();
        case CopyTurn::QuarterTurned:
            return quarterTurned(d);
    }
    return d;
}

double turnedWidth(const Dieline& upright, CopyTurn turn) {
    return turn == CopyTurn::QuarterTurned ? upright.height : upright.width;
}

double turnedHeight(const Dieline& upright, CopyTurn turn) {
    return turn == CopyTurn::QuarterTurned ? upright.width : upright.height;
}

}  // namespace tessavir
