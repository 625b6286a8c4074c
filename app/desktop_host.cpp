#include "app/desktop_host.h"

#include <malloc.h>
#include <sys/resource.h>

#include <future>
#include <iostream>
#include <map>
#include <memory>

#include "app/desktop_recording.h"
#include "app/game_documents.h"
#include "app/game_name.h"
#include "app/session.h"
#include "runtime/backends/cairo/font_warmup.h"
#include "runtime/backends/desktop/desktop_loop.h"
#include "runtime/backends/desktop/desktop_platform.h"
#include "runtime/backends/desktop/x11_window.h"
#include "runtime/backends/file/data_folder.h"
#include "runtime/backends/file/file_store.h"
#include "services/build_settings.h"
#include "services/house/house_services.h"
#include "shell/context.h"

namespace er {

namespace {

constexpr const char* kWindowTitle = "Eleven Rooms";

// User plus system time of the whole process, all its threads included, so start-up work counts as
// well as drawing.
double processCpuSeconds() {
  rusage u{};
  ::getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void reportDrawCost(const DesktopOptions& options, const DrawCost& cost) {
  using ms = std::chrono::duration<double, std::milli>;
  std::cerr << "elevenrooms: drew " << cost.frames << " frames";
  // With no frame drawn there is no mean to work out and no first frame to time. Otherwise 0.6 CPU
  // seconds over 300 frames, say, print as 2 ms each.
  if (cost.frames > 0) {
    std::cerr << ", " << cost.cpuSeconds * 1000 / cost.frames << " ms of drawing CPU each, "
              << processCpuSeconds() * 1000 / cost.frames << " ms of process CPU per drawn frame";
    std::cerr << "; first frame on screen " << ms(cost.firstPresented - options.started).count()
              << " ms after start, at "
              << std::chrono::duration_cast<std::chrono::microseconds>(
                     cost.firstPresentedWall.time_since_epoch())
                     .count()
              << " us since the epoch";
  }
  std::cerr << "\n";
}

// Everything that needs the window, from the store to the session; ends the way closing the app does.
void play(const DesktopOptions& options, X11Window& window, const SymbolLibrary& library) {
  std::string folder = options.dataFolder.empty() ? defaultDataFolder(kGameName) : options.dataFolder;
  FileStoreProvider stores(folder);
  DesktopPlatform desktop(stores, soundRecipes(),
                          {std::begin(kOutsideAddresses), std::end(kOutsideAddresses)}, kGameName);
  HouseServices house(stores, desktop.web, desktop.network, kRatingUrl);
  DesktopRecording recording(house.platform(desktop.platform(), options.ads), options.record, folder);
  auto session = std::make_unique<Session>(recording.platform(), library);
  session->context().narration().setOn(options.speech);
  house.attach(session->stage());
  recording.play().attach(*session);

  DesktopLoop loop(window, desktop.lifecycle, desktop.network);
  loop.observe(&recording.play().recorder());
  std::string shown;
  std::pair<int, int> drawn{0, 0};
  // The screen's label when it changes, and the window's size once a picture of that size is on screen.
  auto reportScreen = [&shown, &drawn, &window](Stage& stage) {
    if (window.drawnSize() != drawn) {
      drawn = window.drawnSize();
      std::cout << "window " << drawn.first << "x" << drawn.second << std::endl;
    }
    std::string label = stage.root().currentLabel();
    if (label == shown) return;
    shown = label;
    std::cout << "screen " << label << std::endl;
  };
  // Play by keys: the focus follows every step of the clock, before the window draws.
  loop.onKeyPress = [&session](const KeyPress& press) { session->context().keys().key(press); };
  auto afterStep = [&](Stage& stage) {
    session->context().keys().follow();
    if (options.reportScreens) reportScreen(stage);
  };
  loop.run(session->stage(), afterStep);

  desktop.lifecycle.leaveFront();
  session->flushStore();
  recording.play().finish();
  house.detach();
  session.reset();
}

}  // namespace

int runDesktop(const DesktopOptions& options) {
  startLoadingFonts();
  // The library parses while the window connects to the display, and is checked before any window opens, so
  // bad data fails with its message alone.
  auto parsing = std::async(std::launch::async, [] {
    std::string error;
    const SymbolLibrary* library = tryGameLibrary(&error);
    return std::make_pair(library, error);
  });
  std::string error;
  std::unique_ptr<X11Display> display = X11Display::connect(&error);
  auto [parsed, libraryError] = parsing.get();
  // Reading the library built a tree of its whole text on the parsing thread, now freed; its pages go
  // back to the system rather than staying resident for the game's whole life.
  ::malloc_trim(0);
  if (!parsed) {
    std::cerr << "elevenrooms: " << libraryError << "\n";
    return 1;
  }
  const SymbolLibrary& library = *parsed;
  if (!display) {
    std::cerr << "elevenrooms: " << error << "\n";
    return kNoWindowExit;
  }
  auto window =
      X11Window::open(std::move(display), kWindowTitle, library.stageWidth(), library.stageHeight(), &error);
  if (!window) {
    std::cerr << "elevenrooms: " << error << "\n";
    return kNoWindowExit;
  }
  play(options, *window, library);
  if (options.reportDrawCost) reportDrawCost(options, window->drawCost());
  window.reset();
  return 0;
}

}  // namespace er
