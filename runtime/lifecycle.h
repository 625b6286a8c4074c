#pragma once
// The application's place on the device: in front or not, keys, screen and exit.
#include <functional>
#include <string>

namespace er {

class Lifecycle {
 public:
  virtual ~Lifecycle() = default;
  // Handlers run on the game thread; one handler per kind, a later one replaces the earlier.
  virtual void onActivate(std::function<void()> handler) = 0;    // the app came to the front
  virtual void onDeactivate(std::function<void()> handler) = 0;  // the app left the front
  virtual void onKey(std::function<void(int key)> handler) = 0;  // a hardware key went down
  virtual void keepAwake(bool on) = 0;
  virtual void exit() = 0;                       // ends the app normally
  virtual std::string architecture() const = 0;  // the processor architecture, e.g. "x86_64", "ARM"
};

constexpr int kBackKey = 1;

}  // namespace er
