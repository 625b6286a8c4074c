#include "runtime/backends/browser/browser_web.h"

#include <emscripten.h>

#include <algorithm>

#include "runtime/backends/message_name.h"
#include "runtime/diagnostic.h"

// The new tab must not reach back into the game's page.
// clang-format off
EM_JS(int, er_web_open, (const char* address), {
  const tab = window.open(UTF8ToString(address), '_blank');
  if (!tab) return 0;
  try { tab.opener = null; } catch (e) {}
  return 1;
});
// clang-format on

namespace er {

bool BrowserWebOpener::open(const std::string& address) {
  bool web = address.starts_with("http://") || address.starts_with("https://");
  // Whole strings are compared, so an added trailing slash or a different letter case is refused.
  bool allowed = std::find(allowed_.begin(), allowed_.end(), address) != allowed_.end();
  if (!allowed || !web) {
    printDiagnostic(messagePrefix() + "refused to open \"" + address + "\": not an address this build opens");
    return false;
  }
  if (er_web_open(address.c_str())) return true;
  printDiagnostic(messagePrefix() + "the browser blocked the new tab for " + address);
  return false;
}

}  // namespace er
