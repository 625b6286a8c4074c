#pragma once
// The values scripts write on the right side of an expectation.
#include <optional>
#include <string>
#include <string_view>

#include "runtime/value.h"

namespace er {

// A number, "text" (with \" and \\), true, false, none, open, closed (the texts "open" and "closed", as
// the gate reads), or a list of these in [ ]. Consumes the literal and the blanks before it from `text`.
std::optional<Value> parseLiteral(std::string_view& text, std::string* error);

}  // namespace er
