#pragma once
// The app's place on the device, moved by the test or driver: activate(), deactivate() and key() run
// the subscribed handlers; keepAwake and exit calls are recorded. Starts in front.
#include <functional>
#include <string>
#include <vector>

#include "runtime/lifecycle.h"

namespace er {

class MemoryLifecycle : public Lifecycle {
 public:
  void onActivate(std::function<void()> handler) override { onActivate_ = std::move(handler); }
  void onDeactivate(std::function<void()> handler) override { onDeactivate_ = std::move(handler); }
  void onKey(std::function<void(int key)> handler) override { onKey_ = std::move(handler); }
  // Runs the handler at once for the launch; invoke() runs it again.
  void onInvoke(std::function<void()> handler) override;
  void keepAwake(bool on) override { keepAwakeCalls_.push_back(on); }
  void exit() override { ++exitCount_; }
  std::string architecture() const override { return architecture_; }

  void setArchitecture(std::string name) { architecture_ = std::move(name); }
  // The app comes to / leaves the front; the handler runs even when nothing changed.
  void activate();
  void deactivate();
  void key(int code);
  // The platform invokes the running app again.
  void invoke();

  bool inFront() const { return inFront_; }
  bool exited() const { return exitCount_ > 0; }
  int exitCount() const { return exitCount_; }
  // Every keepAwake argument in order; awake() is the last one (false before any call).
  const std::vector<bool>& keepAwakeCalls() const { return keepAwakeCalls_; }
  bool awake() const { return !keepAwakeCalls_.empty() && keepAwakeCalls_.back(); }

 private:
  std::function<void()> onActivate_;
  std::function<void()> onDeactivate_;
  std::function<void(int)> onKey_;
  std::function<void()> onInvoke_;
  std::string architecture_ = "x86_64";
  std::vector<bool> keepAwakeCalls_;
  int exitCount_ = 0;
  bool inFront_ = true;
};

}  // namespace er
