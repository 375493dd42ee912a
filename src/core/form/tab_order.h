#pragma once
// The Tab key's way through a window: the reading order of the controls, row by row from the top
// and left to right in a row, each container read whole where it stands; and which control the
// key moves the focus to.

#include <string>
#include <vector>

#include "core/form/form.h"

namespace tessavir {

// Every control the Tab key may stop on, in order, whatever its state now: the kinds that take
// the focus, less those without a tab stop and those kept out of the window's view.
std::vector<std::string> tabOrder(const Form& form);

// A control placed outside the window's area (working fields): the focus never reaches it.
bool outOfView(const Form& form, const Control& control);

// Why a user cannot reach a control now: it or a container around it is hidden or disabled, or
// it lies on a tab page behind another (the page's own tab stays in reach).
enum class Reach { Usable, Hidden, Disabled };
Reach reachOf(const Form& form, const Control& control);

// The stop after `name` in the tab order (before it, going backwards) that can take the focus
// now, wrapping round at the end; `name` itself when no other can.
std::string nextTabStop(const Form& form, const std::string& name, bool backwards = false);

}  // namespace tessavir
