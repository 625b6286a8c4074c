// Effects, the looping tune and the mute switches.
#include "shell/sounds.h"

#include "shell/context.h"

namespace er {

namespace {
// The tune loops "for ever": the largest 32-bit loop count.
constexpr int kForever = 2147483647;
}  // namespace

void Sounds::playSound(const std::string& name) {
  if (ctx_.fields().ef_mut) return;
  ctx_.game().platform.sound.play(name);  // an unknown name is a content error and is skipped
}

void Sounds::stopAllSounds() { ctx_.game().platform.sound.stopAll(); }

void Sounds::startTune() { ctx_.game().platform.sound.play("bgSound", kForever); }

void Sounds::soundFun_new() {
  const Context& a = ctx_;
  const RunFields& fields = a.fields();
  if (!fields.gametimeStart || fields.timedeactive || a.my().monVal || a.my().Hint_clicked || fields.bg_mut)
    return;
  stopAllSounds();
  startTune();
}

void Sounds::BgonFun() { startTune(); }

}  // namespace er
