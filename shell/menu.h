#pragma once
// The in-game menu: opening it holds the clocks, closing it lets them count again.
#include "shell/top_level.h"

namespace er {

class Context;

class Menu {
 public:
  explicit Menu(Context& context) : ctx_(context) {}

  void menubtnFun();  // press on the menu button
  void menuTween();   // click on the menu's close area
  // Open while it is slid in; its close area closes it.
  OpenLevel level() const;

 private:
  Context& ctx_;
};

}  // namespace er
