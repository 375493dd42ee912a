#pragma once
// The name an export suggests for its file: what the box is and how large, so that a folder of
// exports reads like a list of jobs.

#include <string>
#include <vector>

namespace tessavir {

// "<style>_<sizes joined by x>[_<tag>].<extension>", e.g. "上盖扣底_120x70x45.dxf". The sizes are
// left out when any of them is empty, since part of a size would misname the box. Characters
// that a file name cannot hold on the desktops the file may travel to (/ \ : * ? " < > | and
// control characters) become "-", and blanks at either end of a part go.
std::string exportFileName(const std::string& style, const std::vector<std::string>& sizes,
                           const std::string& tag, const std::string& extension);

}  // namespace tessavir
