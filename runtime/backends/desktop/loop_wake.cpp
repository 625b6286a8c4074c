/*
 * Holds the process's one eventfd and the quit flag. wakeLoop adds to the eventfd's counter, which
 * ends a poll on it. The signal handler sets the flag before waking, so the woken loop finds
 * quitSignalled() true.
 */
#include "runtime/backends/desktop/loop_wake.h"

#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <mutex>

namespace er {
namespace {

volatile sig_atomic_t gQuit = 0;
int gWakeFd = -1;
std::once_flag gWakeMade, gSignalsCaught;

void onQuitSignal(int) {
  gQuit = 1;
  wakeLoop();
}

}  // namespace

int loopWakeFd() {
  std::call_once(gWakeMade, [] { gWakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK); });
  return gWakeFd;
}

void wakeLoop() {
  // Only written once made (the loop makes it before anything may wake it).
  if (gWakeFd < 0) return;
  uint64_t one = 1;
  [[maybe_unused]] ssize_t n = write(gWakeFd, &one, sizeof one);
}

void drainLoopWake() {
  if (gWakeFd < 0) return;
  uint64_t count;
  // One read resets the counter, so several wake-ups collapse into one; with none pending it
  // returns at once.
  [[maybe_unused]] ssize_t n = read(gWakeFd, &count, sizeof count);
}

void catchQuitSignals() {
  loopWakeFd();
  std::call_once(gSignalsCaught, [] {
    for (int sig : {SIGINT, SIGTERM}) {
      struct sigaction old {};
      // A signal the parent set to ignored is not SIG_DFL either, so it stays ignored.
      if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) continue;
      struct sigaction action {};
      action.sa_handler = onQuitSignal;
      sigemptyset(&action.sa_mask);
      action.sa_flags = SA_RESTART;
      sigaction(sig, &action, nullptr);
    }
  });
}

bool quitSignalled() { return gQuit != 0; }

}  // namespace er
