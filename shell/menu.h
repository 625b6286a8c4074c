#pragma once
// The in-game menu: opening it holds the clocks, closing it lets them count again.
namespace er {

class Ads;

class Menu {
 public:
  explicit Menu(Ads& ads) : ads_(ads) {}

  void menubtnFun();  // press on the menu button
  void menuTween();   // click on the menu's close area

 private:
  Ads& ads_;
};

}  // namespace er
