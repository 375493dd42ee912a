#pragma once
// The JSON form of a window's state: its controls and, on request, its canvases.

#include <string>

namespace tessavir {

class WindowModel;
class Canvas;

std::string windowJson(WindowModel& window, bool withCanvas);
std::string canvasOpsJson(const Canvas& canvas);

}  // namespace tessavir
