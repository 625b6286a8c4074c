#pragma once
// Shows a driver script in the real window: every frame the script advances is drawn and held for its
// real duration, so a viewer watches the game at its own pace. Input in the window is ignored (the
// script plays); closing the window (or SIGINT, SIGTERM) ends the viewing and the script runs on headless.
#include <memory>
#include <string>

#include "runtime/stage.h"

namespace er {

class X11Window;

class WindowPresenter {
 public:
  // Null, with the reason, when no window can be opened.
  static std::unique_ptr<WindowPresenter> open(std::string* error);
  ~WindowPresenter();
  void show(const Stage& stage);

 private:
  explicit WindowPresenter(std::unique_ptr<X11Window> window);
  std::unique_ptr<X11Window> window_;
  int64_t shownAt_ = -1;  // the stage time last shown
  uint64_t realAt_ = 0;   // monotonicMs() when it was shown
  bool closed_ = false;
};

}  // namespace er
