#include "core/export/drawing_bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessavir {
namespace {

class Extent {
  public:
    void add(DiePoint p) {
        b_.left = std::min(b_.left, p.x);
        b_.right = std::max(b_.right, p.x);
        b_.top = std::min(b_.top, p.y);
        b_.bottom = std::max(b_.bottom, p.y);
    }
    void add(const DieArc& a) {
        add(arcStart(a));
        add(arcEnd(a));
        // The points due right, up, left and down of the centre, where the arc passes them.
        for (int quarter = -4; quarter <= 8; ++quarter) {
            const double deg = 90.0 * quarter;
            if (deg < a.startDeg || deg > a.endDeg) continue;
            DieArc at = a;
            at.startDeg = deg;
            add(arcStart(at));
        }
    }
    DrawingBounds bounds() const { return b_.left <= b_.right ? b_ : DrawingBounds{}; }

  private:
    static constexpr double kFar = std::numeric_limits<double>::infinity();
    DrawingBounds b_{kFar, kFar, -kFar, -kFar};
};

bool isRule(LineKind k) {
    return k != LineKind::Dimension;
}

}  // namespace

double labelWidth(const DieText& t) {
    double w = 0;
    for (unsigned char c : t.text) {
        if (c < 0x80)
            w += 0.5;
        else if ((c & 0xC0) == 0xC0)
            w += 1;  // the lead byte of a wide character
    }
    return w * t.height;
}

DrawingBounds drawingBounds(const DieDrawing& d) {
    Extent e;
    for (const DieLine& l : d.lines) {
        e.add(l.a);
        e.add(l.b);
    }
    for (const DieArc& a : d.arcs) e.add(a);
    for (const auto* texts : {&d.texts, &d.title}) {
        for (const DieText& t : *texts) {
            e.add(t.topLeft);
            e.add({t.topLeft.x + labelWidth(t), t.topLeft.y + t.height});
        }
    }
    return e.bounds();
}

DrawingBounds ruleBounds(const DieDrawing& d) {
    Extent e;
    for (const DieLine& l : d.lines) {
        if (!isRule(l.kind)) continue;
        e.add(l.a);
        e.add(l.b);
    }
    for (const DieArc& a : d.arcs)
        if (isRule(a.kind)) e.add(a);
    return e.bounds();
}

}  // namespace tessavir
