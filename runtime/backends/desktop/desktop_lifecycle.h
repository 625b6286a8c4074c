#pragma once
// The app's place on the desktop, fed by the window's events: losing focus, being unmapped or iconic
// (minimised) is leaving the front; gaining focus, being mapped or no longer iconic is returning. Each
// handler runs once per transition, however many events report it.
#include <functional>
#include <string>

#include "runtime/backends/desktop/window_event.h"
#include "runtime/lifecycle.h"

namespace er {

class DesktopLifecycle : public Lifecycle {
 public:
  void onActivate(std::function<void()> handler) override { onActivate_ = std::move(handler); }
  // One launch per process: only the launch invoke comes, once the first frame is on screen, so what it
  // does (the rating prompt's counter reaches the disk) never delays that frame. A handler given later
  // runs at once.
  void onInvoke(std::function<void()> handler) override {
    onInvoke_ = std::move(handler);
    if (launched_ && onInvoke_) onInvoke_();
  }
  // The main loop has shown its first frame: the launch invoke comes now.
  void firstFrameShown() {
    if (launched_) return;
    launched_ = true;
    if (std::function<void()> handler = onInvoke_) handler();
  }
  void onDeactivate(std::function<void()> handler) override { onDeactivate_ = std::move(handler); }
  void onKey(std::function<void(int key)> handler) override { onKey_ = std::move(handler); }
  // Holds the screen saver off while on (the main loop asks keepsAwake() and tells the window).
  void keepAwake(bool on) override { keepAwake_ = on; }
  bool keepsAwake() const { return keepAwake_; }
  // Asks the main loop to end after the current step.
  void exit() override { exitRequested_ = true; }
  std::string architecture() const override;

  // Window events move the app in and out of the front; Escape and the back key become kBackKey.
  // Everything else is ignored.
  void handleEvent(const WindowEvent& e);
  // The window is closing: leaves the front if still there, so the game saves as it does on leaving.
  void leaveFront() { setInFront(false); }

  bool inFront() const { return inFront_; }
  bool exitRequested() const { return exitRequested_; }

 private:
  void setInFront(bool on);

  std::function<void()> onActivate_;
  std::function<void()> onInvoke_;
  std::function<void()> onDeactivate_;
  std::function<void(int)> onKey_;
  bool inFront_ = true;
  bool exitRequested_ = false;
  bool launched_ = false;
  bool keepAwake_ = false;
};

}  // namespace er
