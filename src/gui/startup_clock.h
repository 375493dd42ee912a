#pragma once
// How long the process has been running, for the start-up measurement.

namespace tessavir::gui {

// Milliseconds since the kernel started this process (resolution: one clock tick, usually
// 10 ms); negative when it cannot be read.
double millisecondsSinceProcessStart();

}  // namespace tessavir::gui
