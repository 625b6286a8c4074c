/*
 * Keeps one shared prefix, joined once when set, then handed out by reference.
 */
#include "runtime/backends/message_name.h"

namespace er {
namespace {

// Constructed on first call, so even another file's static initialiser finds it ready.
std::string& prefix() {
  static std::string text;
  return text;
}

}  // namespace

// "abc" is stored as "abc: "; an empty name resets to "", without a stray colon.
void setMessageName(std::string name) { prefix() = name.empty() ? "" : std::move(name) + ": "; }

const std::string& messagePrefix() { return prefix(); }

}  // namespace er
