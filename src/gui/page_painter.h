#pragma once
// Painting of pages laid out in millimetres (the dieline's page, the proof of a sheet): rules in
// their kinds' colours, arcs, and Chinese text, on any paint device at a given number of device
// units per millimetre.

#include <QPainter>

#include "core/export/die_drawing.h"

namespace tessavir::gui {

// Where a drawing lies on the page: its point q is at origin + scale × q, in page millimetres.
struct PagePlacement {
    DiePoint origin;
    double scale = 1;
};

class PagePainter {
  public:
    PagePainter(QPainter& painter, double unitsPerMm) : p_(painter), k_(unitsPerMm) {}

    QPointF at(DiePoint q, const PagePlacement& place = {}) const;
    double units(double mm) const { return mm * k_; }

    // A solid or dashed (dash then half as much gap, in page millimetres) pen of the width in
    // page millimetres; no brush.
    void usePen(Rgb colour, double widthMm, double dashMm = 0);
    // The pen of a line kind as the dieline's page draws it.
    void usePen(LineKind kind);

    void line(DiePoint a, DiePoint b, const PagePlacement& place = {});
    void arc(const DieArc& a, const PagePlacement& place = {});
    void text(const DieText& t, Rgb colour, const PagePlacement& place = {});

    QPainter& painter() { return p_; }

  private:
    QPainter& p_;
    double k_;
};

}  // namespace tessavir::gui
