#pragma once
// What ends the desktop loop's sleep besides the window's own events: one file descriptor for the
// process, readable once anything woke it (the network watch's thread, a quit signal), and the quit
// signals themselves. SIGINT and SIGTERM ask the window to close as the window manager's close does, so a
// terminated game still leaves the front and saves.
namespace er {

// The descriptor to poll beside the display's; -1 when none could be made (the loop then wakes on its
// timers alone).
int loopWakeFd();
// Makes loopWakeFd() readable; safe from any thread and from a signal handler.
void wakeLoop();
// Empties it after a wake-up.
void drainLoopWake();

// Catches SIGINT and SIGTERM where nothing else has claimed them; a caught one sets quitSignalled() and
// wakes the loop. Once per process is enough; later calls do nothing.
void catchQuitSignals();
bool quitSignalled();

}  // namespace er
