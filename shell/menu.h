#pragma once
// The in-game menu: opening it holds the clocks, closing it lets them count again.
#include "shell/top_level.h"

namespace er {

class Ads;

class Menu {
 public:
  explicit Menu(Ads& ads) : ads_(ads) {}

  void menubtnFun();  // press on the menu button
  void menuTween();   // click on the menu's close area
  // Open while it is slid in; its close area closes it.
  OpenLevel level() const;

 private:
  Ads& ads_;
};

}  // namespace er
