#pragma once
// The page's place on the phone: the page hidden (another tab, the home screen, a locked screen) or being
// left (pagehide) is leaving the front; visible again, or shown again from the back-forward cache, is
// returning. Escape and the back gesture (the history's back) are the back key. Each handler runs once per
// transition, however many events report it.
#include <functional>
#include <string>

#include "runtime/lifecycle.h"

namespace er {

class BrowserLifecycle : public Lifecycle {
 public:
  // Listens to the page's events from now on; one instance per page.
  BrowserLifecycle();
  ~BrowserLifecycle() override;

  void onActivate(std::function<void()> handler) override { onActivate_ = std::move(handler); }
  // One launch per process: only the launch invoke comes.
  void onInvoke(std::function<void()> handler) override {
    if (handler) handler();
  }
  void onDeactivate(std::function<void()> handler) override { onDeactivate_ = std::move(handler); }
  void onKey(std::function<void(int key)> handler) override { onKey_ = std::move(handler); }
  // A screen wake lock where the browser grants one; otherwise the phone may dim as usual.
  void keepAwake(bool on) override;
  // A page cannot close itself: the host stops its loop after the current frame.
  void exit() override { exitRequested_ = true; }
  std::string architecture() const override { return "wasm32"; }

  void setInFront(bool on);
  void backKey();
  bool inFront() const { return inFront_; }
  bool exitRequested() const { return exitRequested_; }

 private:
  std::function<void()> onActivate_;
  std::function<void()> onDeactivate_;
  std::function<void(int)> onKey_;
  bool inFront_ = true;
  bool exitRequested_ = false;
};

}  // namespace er
