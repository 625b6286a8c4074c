#pragma once
// JSON laid out for people reading a dump: objects one member a line, lists of plain values on one line.
#include <string>

#include "runtime/backends/file/value_json.h"

namespace er {

std::string readableJson(const Json& j);

}  // namespace er
