#pragma once
// PressRangeWindow ("印刷机印刷范围"): the printable ranges of the five press classes, whether
// each range is drawn on the imposition canvas, which class imposition by press uses, and the
// names of the two custom classes (also the headers of their sections in the press list file).

#include <string>

#include "core/form/window_model.h"

namespace tessavir {

class SettingsStore;

class PressRangeWindow : public WindowModel {
  public:
    PressRangeWindow(Platform& platform, SettingsStore& settings, std::string pressListPath);

  private:
    void open();
    void updatePressRowEnabling();
    void countShownPresses(ControlName clickedBox);
    void checkCustomPressName(ControlName field);
    void confirm();

    SettingsStore& settings_;
    std::string pressListPath_;
};

}  // namespace tessavir
