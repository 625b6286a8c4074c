#pragma once
// Opens web addresses in a new browser tab, but only the few http(s) addresses the build allows: the game
// has no reason to open anything else, so anything else is refused and logged.
#include <string>
#include <vector>

#include "runtime/services.h"

namespace er {

class BrowserWebOpener : public WebOpener {
 public:
  // `allowed`: the exact addresses that may open; those not starting with http:// or https:// never do.
  explicit BrowserWebOpener(std::vector<std::string> allowed) : allowed_(std::move(allowed)) {}

  // window.open in a new tab; false when refused here or when the browser blocked the tab.
  bool open(const std::string& address) override;

 private:
  std::vector<std::string> allowed_;
};

}  // namespace er
