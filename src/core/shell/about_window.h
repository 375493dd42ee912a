#pragma once
// The about window: a picture and a read-only description with the program's version, closed by
// a click on either.

#include "core/form/window_model.h"

namespace tessavir {

// The version of the program, as the build gives it (for example "0.1").
const char* programVersion();

class AboutWindow : public WindowModel {
  public:
    explicit AboutWindow(Platform& platform);
    void clicked(const std::string& name) override;
};

}  // namespace tessavir
