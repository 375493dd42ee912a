#include "core/imposition/copy_pieces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "core/box/style_descriptor.h"

namespace tessavir {
namespace {

struct Span {
    bool used = false;
    double top = 0, bottom = 0;

    void add(double a, double b) {
        const double lo = std::min(a, b), hi = std::max(a, b);
        if (!used) {
            *this = {true, lo, hi};
            return;
        }
        top = std::min(top, lo);
        bottom = std::max(bottom, hi);
    }
};

// A stretch of the flat between two x positions that a piece keeps, and how far it moves.
struct Stretch {
    double left = 0, right = 0;
    double dx = 0;
    bool seamLeft = false;  // the piece is joined or cut at this side
    bool seamRight = false;
};

class PieceCutter {
  public:
    PieceCutter(const Dieline& whole, CopyPiece piece, double twoTop) : whole_(whole) {
        const std::vector<double>& e = whole.panelEdges;
        double size = std::max({1.0, std::fabs(whole.width), std::fabs(whole.height)});
        for (double v : e) size = std::max(size, std::fabs(v));
        eps_ = 1e-9 * size;
        if (piece == CopyPiece::PieceOne) {
            // Glue flap, panels 1 and 2; cut at the right edge of panel 2.
            stretches_.push_back({e[0], e[3], 0, false, true});
            seams_ = {e[3]};
            seamX_ = e[3];
            width_ = e[3] - e[0];
            height_ = whole.height;
            columns_ = {e[0], e[1], e[2], e[3]};
        } else {
            // The glue flap again, then panels 3 and 4 moved up against it.
            stretches_.push_back({e[0], e[1], 0, false, true});
            stretches_.push_back({e[3], e[5], e[1] - e[3], true, false});
            seams_ = {e[1], e[3]};
            seamX_ = e[1];
            dy_ = -twoTop;
            width_ = (e[1] - e[0]) + (e[5] - e[3]);
            height_ = whole.height - twoTop;
            columns_ = {e[0], e[1], e[1] + e[4] - e[3], width_};
        }
    }

    Dieline run() {
        Dieline out;
        out.width = width_;
        out.height = height_;
        // Glue flap and two panels; the two missing panels are kept as empty columns at the
        // right end, so that the turns that work column by column apply to a piece as well.
        out.panelEdges = {columns_[0], columns_[1], columns_[2],
                          columns_[3], columns_[3], columns_[3]};
        for (const DielinePrim& p : whole_.prims) {
            if (p.kind == PrimKind::Line) {
                addLine(p, out);
            } else if (p.kind == PrimKind::Rect && !insideOneStretch(p)) {
                // A frame that runs across the cut is cut like the lines it is made of.
                for (const DielinePrim& side : rectSides(p)) addLine(side, out);
            } else {
                addShape(p, out);
            }
        }
        // The cut edge, or the fold of the copied glue flap, as one line over the height where
        // the piece's own lines meet it.
        if (seamSpan_.used && seamSpan_.bottom - seamSpan_.top > eps_)
            out.prims.push_back(
                {PrimKind::Line, seamX_, seamSpan_.top + dy_, seamX_, seamSpan_.bottom + dy_});
        return out;
    }

  private:
    bool near(double a, double b) const { return std::fabs(a - b) <= eps_; }

    bool onSeam(double x) const {
        return std::any_of(seams_.begin(), seams_.end(), [&](double s) { return near(x, s); });
    }

    bool insideOneStretch(const DielinePrim& p) const {
        const double lo = std::min(p.x1, p.x2), hi = std::max(p.x1, p.x2);
        return std::any_of(stretches_.begin(), stretches_.end(), [&](const Stretch& s) {
            return lo >= s.left - eps_ && hi <= s.right + eps_;
        });
    }

    static std::array<DielinePrim, 4> rectSides(const DielinePrim& r) {
        auto line = [](double x1, double y1, double x2, double y2) {
            return DielinePrim{PrimKind::Line, x1, y1, x2, y2};
        };
        return {line(r.x1, r.y1, r.x2, r.y1), line(r.x2, r.y1, r.x2, r.y2),
                line(r.x2, r.y2, r.x1, r.y2), line(r.x1, r.y2, r.x1, r.y1)};
    }

    void noteSeam(const Stretch& s, double x, double yTop, double yBottom) {
        if ((s.seamLeft && near(x, s.left)) || (s.seamRight && near(x, s.right)))
            seamSpan_.add(yTop, yBottom);
    }

    void addLine(const DielinePrim& p, Dieline& out) {
        const bool vertical = near(p.x1, p.x2);
        // Lines on the cut are replaced by the one seam line.
        if (vertical && onSeam(p.x1)) return;
        for (const Stretch& s : stretches_) {
            DielinePrim c = p;
            if (vertical) {
                if (p.x1 < s.left - eps_ || p.x1 > s.right + eps_) continue;
            } else if (!clip(c, s.left, s.right)) {
                continue;
            }
            noteSeam(s, c.x1, c.y1, c.y1);
            noteSeam(s, c.x2, c.y2, c.y2);
            c.x1 += s.dx;
            c.x2 += s.dx;
            c.y1 += dy_;
            c.y2 += dy_;
            out.prims.push_back(c);
        }
    }

    // Clips a line that is not vertical to left <= x <= right, keeping its direction. False when
    // nothing of it but a point is left.
    bool clip(DielinePrim& c, double left, double right) const {
        const double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        const double lo = std::min(x1, x2), hi = std::max(x1, x2);
        if (hi < left + eps_ || lo > right - eps_) return false;
        auto yAt = [&](double x) { return y1 + (x - x1) / (x2 - x1) * (y2 - y1); };
        auto limit = [&](double& x, double& y) {
            if (x < left) {
                x = left;
                y = yAt(left);
            } else if (x > right) {
                x = right;
                y = yAt(right);
            }
        };
        limit(c.x1, c.y1);
        limit(c.x2, c.y2);
        return !(near(c.x1, c.x2) && near(c.y1, c.y2));
    }

    // Arcs, closed shapes and slots go with the stretch that holds their centre.
    void addShape(const DielinePrim& p, Dieline& out) {
        const double cx = (p.x1 + p.x2) / 2;
        for (const Stretch& s : stretches_) {
            if (cx < s.left - eps_ || cx > s.right + eps_) continue;
            noteSeam(s, p.x1, p.y1, p.y2);
            noteSeam(s, p.x2, p.y1, p.y2);
            DielinePrim c = p;
            c.x1 += s.dx;
            c.x2 += s.dx;
            c.sx += s.dx;
            c.ex += s.dx;
            c.y1 += dy_;
            c.y2 += dy_;
            c.sy += dy_;
            c.ey += dy_;
            out.prims.push_back(c);
            return;
        }
    }

    const Dieline& whole_;
    std::vector<Stretch> stretches_;
    std::vector<double> seams_;  // x of the cut or joint in the whole flat
    double seamX_ = 0;           // the same in the piece
    double dy_ = 0;
    double width_ = 0, height_ = 0;
    std::array<double, 4> columns_{};  // glue flap, first and second panel, in the piece
    double eps_ = 0;
    Span seamSpan_;
};

}  // namespace

double pieceTwoTop(BoxStyle style, const PixelSizes& px) {
    return pieceTwoTop(style, dielineSizesFromPixels(px));
}

double pieceTwoTop(BoxStyle style, const DielineSizes& sizes) {
    const auto top = describeStyle(style).copy.pieceTwoTop;
    return top ? top(sizes) : 0;
}

Dieline cutPiece(const Dieline& whole, CopyPiece piece, double twoTop) {
    if (piece == CopyPiece::WholeCopy || whole.panelEdges.size() != 6) return whole;
    if (!std::isfinite(twoTop)) twoTop = 0;
    return PieceCutter(whole, piece, twoTop).run();
}

}  // namespace tessavir
