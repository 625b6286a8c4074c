#include "runtime/backends/cairo/font_warmup.h"

#include <fontconfig/fontconfig.h>

#include <atomic>
#include <thread>

namespace er {

// Fontconfig's configuration is process-wide: whichever thread finishes reading it first installs it,
// and the drawing thread's first match uses it from then on.
void startLoadingFonts() {
  static std::atomic<bool> started{false};
  if (started.exchange(true)) return;
  std::thread([] { FcInit(); }).detach();
}

}  // namespace er
