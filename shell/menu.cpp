// The in-game menu slides in over the scene and out again.
#include "shell/menu.h"

#include "shell/ads.h"

namespace er {

void Menu::menubtnFun() {
  Ads& a = ads_;
  a.menustart = true;
  a.playSound("Button");
  a.child("ntxt").gotoAndStop("end");
  a.gametimePause = true;
  a.child("menubg").y = 0;
}

void Menu::menuTween() {
  Ads& a = ads_;
  a.playSound("Button");
  a.menustart = false;
  a.gametimePause = false;
  a.child("menubg").y = -590;
}

}  // namespace er

namespace er {

OpenLevel Menu::level() const {
  Ads& a = ads_;
  return levelOf(a.menustart, a.root().child("menubg"), "sytrhuj_688");
}

}  // namespace er
