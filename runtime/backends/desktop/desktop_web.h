#pragma once
// Opens web addresses in the desktop's browser, but only the few addresses the build allows: the game has
// no reason to open anything else, so anything else is refused and logged.
#include <functional>
#include <string>
#include <vector>

#include "runtime/services.h"

namespace er {

class DesktopWebOpener : public WebOpener {
 public:
  // Hands an address to the system; true when the system took it.
  using Launcher = std::function<bool(const std::string& address)>;

  // `allowed`: the exact addresses that may open; those not starting with http:// or https:// never do.
  explicit DesktopWebOpener(std::vector<std::string> allowed, Launcher launch = openWithSystem);

  bool open(const std::string& address) override;

  // Runs xdg-open with the address (posix_spawnp, no shell); false (with the reason on stderr) when it
  // could not be started.
  static bool openWithSystem(const std::string& address);

 private:
  std::vector<std::string> allowed_;
  Launcher launch_;
};

}  // namespace er
