/*
 * Splits off a line's first word and rewrites tap and select as key steps, returning other lines
 * unchanged.
 */
#include "app/driver/by_keys.h"

#include <cctype>

namespace er {

ByKeys playedByKeys(const std::string& line) {
  size_t start = 0;
  while (start < line.size() && std::isspace(static_cast<unsigned char>(line[start]))) ++start;
  size_t end = line.find_first_of(" \t", start);
  if (end == std::string::npos) return {{line}};
  const std::string command = line.substr(start, end - start), rest = line.substr(end + 1);
  if (command == "tap") return {{"focus-to " + rest, "key Enter"}};
  // At most six digits, so std::stoi cannot overflow: "select 1234567" stays as it is.
  if (command == "select" && !rest.empty() && rest.size() < 7 &&
      rest.find_first_not_of("0123456789") == std::string::npos)
    return {{"focus-to item " + rest, "key Enter"}, std::stoi(rest)};
  return {{line}};
}

}  // namespace er
