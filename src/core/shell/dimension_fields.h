#pragma once
// Input behaviour of the ten dimension fields of the box group: keystroke filter, tidy on
// leaving, the "+" notation of 底高, the "." steppers, the lock-tongue toggle, the spinners of
// the unfolded size, and the rules a text change sets off.

#include <optional>
#include <string>

#include "core/form/window_model.h"

namespace tessavir {

class MainWindow;

bool isDimensionField(const std::string& name);  // the eight box fields
bool isUnfoldedField(const std::string& name);   // 展开长, 展开宽

std::optional<KeyVerdict> dimensionFilterKey(MainWindow& w, const std::string& name, char32_t ch);
bool dimensionFocusOut(MainWindow& w, const std::string& name);
bool dimensionTextChanged(MainWindow& w, const std::string& name);
bool dimensionKeyReleased(MainWindow& w, const std::string& name);
bool dimensionClicked(MainWindow& w, const std::string& name);
// The spinner arrows of the unfolded size, and Up and Down in a box field with steppers.
bool dimensionSpin(MainWindow& w, const std::string& name, int delta);

}  // namespace tessavir
