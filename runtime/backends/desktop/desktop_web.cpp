#include "runtime/backends/desktop/desktop_web.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include <algorithm>
#include <iostream>

#include "runtime/backends/message_name.h"

namespace er {
namespace {

bool isWebAddress(const std::string& address) {
  return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace

DesktopWebOpener::DesktopWebOpener(std::vector<std::string> allowed, Launcher launch)
    : allowed_(std::move(allowed)), launch_(std::move(launch)) {}

bool DesktopWebOpener::open(const std::string& address) {
  bool allowed = std::find(allowed_.begin(), allowed_.end(), address) != allowed_.end();
  if (!allowed || !isWebAddress(address)) {
    std::cerr << messagePrefix() << "refused to open \"" << address
              << "\": not an address this build opens\n";
    return false;
  }
  return launch_(address);
}

bool DesktopWebOpener::openWithSystem(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) == 0) return true;
  std::cerr << messagePrefix() << "cannot open " << address << ": " << SDL_GetError() << "\n";
  return false;
}

}  // namespace er
