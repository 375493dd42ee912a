#pragma once
// What each input field of the main window is, its unit and its range, shown when the pointer
// rests on it. The balloon tips of the usage setting replace a few of them with their own words.

#include "core/form/form.h"

namespace tessavir {

void describeMainWindowInputs(Form& form);

}  // namespace tessavir
