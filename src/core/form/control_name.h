#pragma once
// A control's name as a typed handle. Each window declares its controls once, in one header,
// with TESSAVIR_CONTROL: the identifier is the control's Chinese name itself, so a misspelt
// control does not compile, and the name the views and the driver use is spelt in one place.

#include <string>
#include <string_view>

namespace tessavir {

struct ControlName {
    std::string_view text;

    constexpr operator std::string_view() const { return text; }
    operator std::string() const { return std::string(text); }
};

}  // namespace tessavir

// Declares the control `id` under the name spelt by the identifier.
#define TESSAVIR_CONTROL(id)                      \
    inline constexpr ::tessavir::ControlName id { \
#id                                       \
    }
