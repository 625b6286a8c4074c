// Effects, the looping tune, mute switches and the in-game menu.
#include "shell/ads.h"

namespace er {

namespace {
// The tune loops "for ever": the largest 32-bit loop count.
constexpr int kForever = 2147483647;
}  // namespace

void Ads::playSound(const std::string& name) {
  if (ef_mut) return;
  game_.platform.sound.play(name);  // an unknown name is a content error and is skipped
}

void Ads::stopAllSounds() { game_.platform.sound.stopAll(); }

void Ads::startTune() { game_.platform.sound.play("bgSound", kForever); }

void Ads::soundFun_new() {
  if (!gametimeStart || timedeactive || my().monVal || my().Hint_clicked || bg_mut) return;
  stopAllSounds();
  startTune();
}

void Ads::BgonFun() { startTune(); }

void Ads::menubtnFun() {
  menustart = true;
  playSound("Button");
  child("ntxt").gotoAndStop("end");
  gametimePause = true;
  child("menubg").y = 0;
}

void Ads::menuTween() {
  playSound("Button");
  menustart = false;
  gametimePause = false;
  child("menubg").y = -590;
}

}  // namespace er
