#pragma once
// One diagnostic line to standard error. Through stdio rather than iostreams: the browser build then
// carries none of the iostream and locale code.
#include <cstdio>
#include <string>

namespace er {

inline void printDiagnostic(const std::string& line) {
  std::fputs(line.c_str(), stderr);
  std::fputc('\n', stderr);
}

}  // namespace er
