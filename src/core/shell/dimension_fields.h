#pragma once
// Input behaviour of the ten dimension fields of the box group: keystroke filter, tidy on
// leaving, the "+" notation of 底高, the "." steppers, the lock-tongue toggle, the spinners of
// the unfolded size, and the rules a text change sets off.

namespace tessavir {

class MainWindow;

// The reactions of the box fields, their steppers, the lock-tongue toggle and the unfolded size.
void addDimensionReactions(MainWindow& w);

}  // namespace tessavir
