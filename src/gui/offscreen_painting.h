#pragma once
// Qt's painting (PDF and PNG files) for a program without windows such as the driver. Nothing
// here needs a widget, and no Qt type crosses this interface.

#include <memory>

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

}  // namespace tessavir::gui
