/*
 * Gives the house services a clock and a drawing surface that may not exist yet. Work asked for
 * before attachment is stored with its delay and handed to the stage's timers by attach. A shared
 * token marks the current attachment: timers hold it weakly, so releasing it in detach silences
 * them.
 */
#include "services/house/house_layer.h"

#include "shell/controls.h"

namespace er {

void HouseLayer::attach(Stage& stage) {
  detach();
  stage_ = &stage;
  alive_ = std::make_shared<bool>(true);
  // The stage is already set here, so later passes each entry to a timer instead of putting it
  // back on the list.
  auto waiting = std::move(waiting_);
  waiting_.clear();
  for (auto& [ms, fn] : waiting) later(ms, std::move(fn));
}

void HouseLayer::detach() {
  stage_ = nullptr;
  alive_.reset();
}

void HouseLayer::later(int64_t ms, std::function<void()> fn) {
  if (!stage_) {
    waiting_.emplace_back(ms, std::move(fn));
    return;
  }
  // The timer may outlive the attachment, and perhaps this object. A new attach makes a new token,
  // so timers from an earlier one stay silent.
  std::weak_ptr<bool> alive = alive_;
  stage_->setTimeout(ms, [alive, fn = std::move(fn)] {
    if (alive.lock()) fn();
  });
}

ClipPtr HouseLayer::show(const std::string& cls, const std::string& name) {
  if (!stage_) return nullptr;
  ClipPtr clip = stage_->create(cls, name);
  if (clip) stage_->overlay().addChild(clip);
  return clip;
}

// Takes the holder by reference and leaves it null, which the services use as their sign that
// nothing is shown. A null holder is accepted.
void HouseLayer::remove(ClipPtr& clip) {
  if (clip) clip->removeFromParent();
  clip.reset();
}

bool houseOnline(const Network& network) {
  if (!network.supported()) return true;
  for (const NetworkInterface& i : network.interfaces())
    if (i.active) return true;
  return false;
}

void houseButton(Clip& clip, const std::string& handler, std::function<void()> fn) {
  makeButton(clip);
  clip.on("press", handler, std::move(fn));
}

}  // namespace er
