#pragma once
// Where the house services draw and keep time: the stage's overlay and its virtual clock, once the host
// has attached the stage. What is asked before (the root's set-up and the loader's first frame run while
// the session starts) waits for the attachment. Answers come from the clock's timers, so they reach the
// game on its thread between frames, as an outside service's would.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/network.h"
#include "runtime/stage.h"

namespace er {

class HouseLayer {
 public:
  HouseLayer() = default;
  HouseLayer(const HouseLayer&) = delete;
  HouseLayer& operator=(const HouseLayer&) = delete;
  ~HouseLayer() { detach(); }

  // Starts what waited, each after its delay counted from now.
  void attach(Stage& stage);
  // Timers already set do nothing afterwards; the clips stay with their stage.
  void detach();
  bool attached() const { return stage_ != nullptr; }
  int64_t now() const { return stage_ ? stage_->now() : 0; }

  // Runs `fn` `ms` after now on the game's clock.
  void later(int64_t ms, std::function<void()> fn);
  // A fresh clip of the class on top of the overlay; null before attachment.
  ClipPtr show(const std::string& cls, const std::string& name);
  static void remove(ClipPtr& clip);

 private:
  Stage* stage_ = nullptr;
  std::shared_ptr<bool> alive_;
  std::vector<std::pair<int64_t, std::function<void()>>> waiting_;
};

// An interface is active, or the platform cannot tell (then the house assumes the network is there).
bool houseOnline(const Network& network);

// Makes a clip a button that answers a press, as every control of the game does.
void houseButton(Clip& clip, const std::string& handler, std::function<void()> fn);

}  // namespace er
