#include "runtime/backends/desktop/alsa_quiet.h"

#include <dlfcn.h>

namespace er {
namespace {

// ALSA's error handler type; the arguments are dropped.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                                  ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void dropAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void quietAlsaErrors() {
  // SDL loads the library itself when audio starts; loading it first hands SDL the same instance, so the
  // handler set here is the one ALSA calls. The handle is kept for the process's life on purpose.
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!alsa) return;
  auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (set) set(&dropAlsaError);
}

}  // namespace er
