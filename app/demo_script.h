#pragma once
#include <string_view>

namespace er {

// The built-in tour of `--demo`: a script for the headless driver that a viewer can follow line by line.
std::string_view demoScript();

}  // namespace er
