// The in-game menu slides in over the scene and out again.
#include "shell/menu.h"

#include "shell/context.h"

namespace er {

void Menu::menubtnFun() {
  Context& a = ctx_;
  RunFields& fields = a.fields();
  fields.menustart = true;
  a.playSound("Button");
  a.child("ntxt").gotoAndStop("end");
  fields.gametimePause = true;
  a.child("menubg").y = 0;
}

void Menu::menuTween() {
  Context& a = ctx_;
  RunFields& fields = a.fields();
  a.playSound("Button");
  fields.menustart = false;
  fields.gametimePause = false;
  a.child("menubg").y = -590;
}

}  // namespace er

namespace er {

OpenLevel Menu::level() const {
  Context& a = ctx_;
  return levelOf(a.fields().menustart, a.root().child("menubg"), "sytrhuj_688");
}

}  // namespace er
