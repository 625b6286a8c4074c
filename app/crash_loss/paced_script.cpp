/*
 * Spreads a script's actions out in time by putting a wait line ahead of each, while a parallel
 * list leads back to the source lines.
 */
#include "app/crash_loss/paced_script.h"

#include <sstream>

namespace er::crashloss {

namespace {

bool isAction(const std::string& line) {
  std::istringstream words(line);
  std::string command;
  words >> command;
  return command == "tap" || command == "tap-at" || command == "press" || command == "release" ||
         command == "select" || command == "back";
}

}  // namespace

std::vector<std::string> paced(const std::vector<std::string>& lines, int paceMs, std::vector<int>* origin) {
  std::vector<std::string> out;
  if (origin) origin->clear();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (paceMs > 0 && isAction(lines[i])) {
      out.push_back("wait " + std::to_string(paceMs));
      if (origin) origin->push_back(int(i) + 1);
    }
    out.push_back(lines[i]);
    if (origin) origin->push_back(int(i) + 1);
  }
  return out;
}

}  // namespace er::crashloss
