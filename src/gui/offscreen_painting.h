#pragma once
// The files that only Qt's painting makes (PDF and PNG), for a program without windows such as
// the driver. Nothing here needs a widget, and no Qt type crosses this interface.

#include <memory>
#include <string>

#include "core/box/canvas.h"
#include "core/export/die_drawing.h"
#include "core/export/proof_page.h"

namespace tessavir::gui {

// Qt paints text only inside a Qt Gui application. While one of these exists there is one, on
// the offscreen platform when the program had none; Qt's own notices stay off the program's
// standard error meanwhile.
class OffscreenPainting {
  public:
    OffscreenPainting();
    ~OffscreenPainting();
    OffscreenPainting(const OffscreenPainting&) = delete;
    OffscreenPainting& operator=(const OffscreenPainting&) = delete;

  private:
    struct Application;
    std::unique_ptr<Application> app_;
};

// The files' bytes; empty when painting failed. Each needs an OffscreenPainting (or another Qt
// Gui application) alive.
std::string proofPdfBytes(const SheetProof& proof);
std::string dielinePdfBytes(const DieDrawing& drawing);
std::string dielinePngBytes(const DieDrawing& drawing);
std::string canvasPngBytes(const Canvas& area, int width, int height, const Canvas& inner);

}  // namespace tessavir::gui
