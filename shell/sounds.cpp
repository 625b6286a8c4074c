// Effects, the looping tune and the mute switches.
#include "shell/sounds.h"

#include "shell/ads.h"

namespace er {

namespace {
// The tune loops "for ever": the largest 32-bit loop count.
constexpr int kForever = 2147483647;
}  // namespace

void Sounds::playSound(const std::string& name) {
  if (ads_.ef_mut) return;
  ads_.game().platform.sound.play(name);  // an unknown name is a content error and is skipped
}

void Sounds::stopAllSounds() { ads_.game().platform.sound.stopAll(); }

void Sounds::startTune() { ads_.game().platform.sound.play("bgSound", kForever); }

void Sounds::soundFun_new() {
  const Ads& a = ads_;
  if (!a.gametimeStart || a.timedeactive || a.my().monVal || a.my().Hint_clicked || a.bg_mut) return;
  stopAllSounds();
  startTune();
}

void Sounds::BgonFun() { startTune(); }

}  // namespace er
