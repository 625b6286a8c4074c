#pragma once
// A script's pointer lines as a player without a pointer plays them: `tap PATH` becomes `focus-to PATH`
// and `key Enter`, `select N` becomes `focus-to item N` and `key Enter` (the driver leaves the Enter out
// when item N is selected already, as `select` leaves a selected item be). Every other line stays.
#include <string>
#include <vector>

namespace er {

struct ByKeys {
  std::vector<std::string> lines;  // the line itself when it has no pointer in it
  int selects = 0;                 // the item a `select` line selects; its Enter is the last line
};
ByKeys playedByKeys(const std::string& line);

}  // namespace er
