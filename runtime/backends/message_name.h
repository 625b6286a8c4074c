#pragma once
// The name each line a backend writes to standard error or the console starts with ("<name>: ..."): the
// app's own, which it gives once as it starts, so the runtime names no game. Until then lines start bare.
#include <string>

namespace er {

void setMessageName(std::string name);
// "<name>: " (with nothing given, "").
const std::string& messagePrefix();

}  // namespace er
