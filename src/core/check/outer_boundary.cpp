#include "core/check/outer_boundary.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace tessavir {
namespace {

double cross(double ax, double ay, double bx, double by) {
    return ax * by - ay * bx;
}

// The segments cut at every point where another one meets them, their ends merged within the
// snap distance: a plane graph whose edges meet only at their ends.
class PlaneGraph {
  public:
    PlaneGraph(const std::vector<PlaneSegment>& segments, double snap) : snap_(snap) {
        std::vector<PlaneSegment> kept;
        for (const PlaneSegment& s : segments) {
            // Every point along the segment must be a number too.
            const double length = std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
            const bool finite =
                std::isfinite(s.a.x) && std::isfinite(s.a.y) && std::isfinite(length);
            if (finite && length > snap) kept.push_back(s);
        }
        // Left to right, each segment meets only those that start before it ends.
        std::sort(kept.begin(), kept.end(), [](const PlaneSegment& a, const PlaneSegment& b) {
            return std::min(a.a.x, a.b.x) < std::min(b.a.x, b.b.x);
        });
        std::vector<std::vector<double>> cuts(kept.size());
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const double end = std::max(kept[i].a.x, kept[i].b.x) + snap;
            for (std::size_t j = i + 1; j < kept.size(); ++j) {
                if (std::min(kept[j].a.x, kept[j].b.x) > end) break;
                meet(kept[i], kept[j], cuts[i], cuts[j]);
            }
        }
        // The points where each segment is cut, in order along it.
        std::vector<PlanePoint> along;
        std::vector<std::size_t> firstOf;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            std::vector<double>& at = cuts[i];
            at.push_back(0);
            at.push_back(1);
            std::sort(at.begin(), at.end());
            const PlaneSegment& s = kept[i];
            firstOf.push_back(along.size());
            for (double t : at)
                along.push_back({s.a.x + (s.b.x - s.a.x) * t, s.a.y + (s.b.y - s.a.y) * t});
        }
        firstOf.push_back(along.size());
        const std::vector<int> vertex = mergeNearPoints(along);

        std::vector<std::pair<int, int>> edges;
        for (std::size_t i = 0; i + 1 < firstOf.size(); ++i) {
            for (std::size_t k = firstOf[i] + 1; k < firstOf[i + 1]; ++k)
                if (vertex[k - 1] != vertex[k])
                    edges.push_back(std::minmax(vertex[k - 1], vertex[k]));
        }
        std::sort(edges.begin(), edges.end());
        edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
        neighbours_.resize(points_.size());
        edgeCount_ = edges.size();
        for (auto [a, b] : edges) {
            neighbours_[a].push_back(b);
            neighbours_[b].push_back(a);
        }
        // Each vertex's neighbours by the direction toward them, counter-clockwise.
        std::vector<std::pair<double, int>> byAngle;
        for (std::size_t v = 0; v < neighbours_.size(); ++v) {
            std::vector<int>& n = neighbours_[v];
            byAngle.clear();
            for (int u : n) byAngle.push_back({angle(v, u), u});
            std::sort(byAngle.begin(), byAngle.end());
            for (std::size_t k = 0; k < n.size(); ++k) n[k] = byAngle[k].second;
        }
    }

    // The walk round the outside of the largest part of the drawing: rules that touch nothing of
    // it (a hole, a stray fold) enclose no board of their own.
    std::vector<PlanePoint> outerWalk() const {
        std::vector<PlanePoint> best;
        double bestArea = -1;
        for (int start : lowestOfLeftmostPerPart()) {
            std::vector<PlanePoint> walk = outerWalkFrom(start);
            const double area = outlineArea(outlineOf(walk));
            if (area > bestArea) {
                best = std::move(walk);
                bestArea = area;
            }
        }
        return best;
    }

  private:
    // For each connected part of the graph, its lowest vertex of those furthest left.
    std::vector<int> lowestOfLeftmostPerPart() const {
        std::vector<int> part(points_.size(), -1);
        std::vector<int> starts;
        for (std::size_t v = 0; v < points_.size(); ++v) {
            if (part[v] >= 0 || neighbours_[v].empty()) continue;
            const int id = static_cast<int>(starts.size());
            int lowest = static_cast<int>(v);
            std::vector<int> todo = {lowest};
            part[v] = id;
            while (!todo.empty()) {
                const int u = todo.back();
                todo.pop_back();
                const PlanePoint& p = points_[u];
                const PlanePoint& q = points_[lowest];
                if (p.x < q.x || (p.x == q.x && p.y < q.y)) lowest = u;
                for (int n : neighbours_[u]) {
                    if (part[n] >= 0) continue;
                    part[n] = id;
                    todo.push_back(n);
                }
            }
            starts.push_back(lowest);
        }
        return starts;
    }

    // From the lowest of the leftmost vertices of a part, at every vertex the turn that keeps
    // closest to the outside, until the first edge comes round again.
    std::vector<PlanePoint> outerWalkFrom(int start) const {
        // As if arriving from straight above (larger y): take the edge turning least from it.
        int first = -1;
        double best = 0;
        for (int n : neighbours_[start]) {
            double turn = std::fmod(angle(start, n) - std::numbers::pi / 2 + 4 * std::numbers::pi,
                                    2 * std::numbers::pi);
            if (turn <= 0) turn = 2 * std::numbers::pi;
            if (first < 0 || turn < best) {
                first = n;
                best = turn;
            }
        }
        std::vector<int> walk = {start};
        int from = start, at = first;
        // Each edge is walked at most once each way.
        const std::size_t maxSteps = 2 * edgeCount_ + 2;
        for (std::size_t step = 0; step < maxSteps; ++step) {
            const std::vector<int>& n = neighbours_[at];
            const auto back = std::find(n.begin(), n.end(), from) - n.begin();
            const int next = n[(back + 1) % n.size()];
            if (at == start && next == first) break;
            walk.push_back(at);
            from = at;
            at = next;
        }
        return withoutSpurs(walk);
    }

    double angle(std::size_t from, int to) const {
        return std::atan2(points_[to].y - points_[from].y, points_[to].x - points_[from].x);
    }

    // Lines that hang outward are walked out and back: a vertex between two visits of the same
    // neighbour encloses nothing.
    std::vector<PlanePoint> withoutSpurs(const std::vector<int>& walk) const {
        std::vector<int> kept;
        for (int v : walk) {
            if (kept.size() >= 2 && kept[kept.size() - 2] == v) {
                kept.pop_back();
                continue;
            }
            kept.push_back(v);
        }
        // The same round the join of the last vertex and the first.
        std::size_t head = 0;
        while (kept.size() - head >= 3) {
            if (kept[head + 1] == kept.back()) {
                ++head;
                kept.pop_back();
            } else if (kept[head] == kept[kept.size() - 2]) {
                kept.pop_back();
            } else {
                break;
            }
        }
        std::vector<PlanePoint> out;
        if (kept.size() - head < 3) return out;
        for (std::size_t i = head; i < kept.size(); ++i) out.push_back(points_[kept[i]]);
        return out;
    }

    // Where segment s meets segment t: a crossing, or an end of either lying on the other.
    void meet(const PlaneSegment& s, const PlaneSegment& t, std::vector<double>& onS,
              std::vector<double>& onT) const {
        if (std::max(s.a.x, s.b.x) + snap_ < std::min(t.a.x, t.b.x) ||
            std::max(t.a.x, t.b.x) + snap_ < std::min(s.a.x, s.b.x) ||
            std::max(s.a.y, s.b.y) + snap_ < std::min(t.a.y, t.b.y) ||
            std::max(t.a.y, t.b.y) + snap_ < std::min(s.a.y, s.b.y))
            return;
        endOn(s, t.a, onS);
        endOn(s, t.b, onS);
        endOn(t, s.a, onT);
        endOn(t, s.b, onT);
        const double rx = s.b.x - s.a.x, ry = s.b.y - s.a.y;
        const double qx = t.b.x - t.a.x, qy = t.b.y - t.a.y;
        const double denominator = cross(rx, ry, qx, qy);
        if (denominator == 0) return;
        const double wx = t.a.x - s.a.x, wy = t.a.y - s.a.y;
        const double u = cross(wx, wy, qx, qy) / denominator;
        const double v = cross(wx, wy, rx, ry) / denominator;
        if (u > 0 && u < 1 && v > 0 && v < 1) {
            onS.push_back(u);
            onT.push_back(v);
        }
    }

    // An end point within the snap distance of the segment's inside cuts it there.
    void endOn(const PlaneSegment& s, PlanePoint p, std::vector<double>& on) const {
        const double rx = s.b.x - s.a.x, ry = s.b.y - s.a.y;
        const double length2 = rx * rx + ry * ry;
        const double t = ((p.x - s.a.x) * rx + (p.y - s.a.y) * ry) / length2;
        if (t <= 0 || t >= 1) return;
        const double distance =
            std::fabs(cross(p.x - s.a.x, p.y - s.a.y, rx, ry)) / std::sqrt(length2);
        if (distance <= snap_) on.push_back(t);
    }

    // The vertex of each point: points within the snap distance of one already placed are one
    // with it. Sorted by x, a point needs looking back only as far as the snap distance reaches.
    std::vector<int> mergeNearPoints(const std::vector<PlanePoint>& p) {
        std::vector<std::size_t> order(p.size());
        for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return p[a].x < p[b].x || (p[a].x == p[b].x && p[a].y < p[b].y);
        });
        std::vector<int> vertex(p.size(), -1);
        for (std::size_t k = 0; k < order.size(); ++k) {
            const PlanePoint& q = p[order[k]];
            for (std::size_t back = k; back-- > 0;) {
                const PlanePoint& r = p[order[back]];
                if (q.x - r.x > snap_) break;
                if (std::hypot(q.x - r.x, q.y - r.y) <= snap_) {
                    vertex[order[k]] = vertex[order[back]];
                    break;
                }
            }
            if (vertex[order[k]] >= 0) continue;
            vertex[order[k]] = static_cast<int>(points_.size());
            points_.push_back(q);
        }
        return vertex;
    }

    double snap_;
    std::size_t edgeCount_ = 0;
    std::vector<PlanePoint> points_;
    std::vector<std::vector<int>> neighbours_;
};

}  // namespace

Outline outerBoundary(const std::vector<PlaneSegment>& segments, double snap) {
    if (!(snap > 0) || !std::isfinite(snap)) return {};
    return outlineOf(PlaneGraph(segments, snap).outerWalk());
}

}  // namespace tessavir
