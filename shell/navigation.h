#pragma once
// Scene entries, the arrows and the once-per-run set-up of the first scene entry.
namespace er {

class Context;

class Navigation {
 public:
  explicit Navigation(Context& context) : ctx_(context) {}

  // The script of a scene frame of the root.
  void sceneEntry(int frame);
  // The set-up of the first scene entry of a run; later calls do nothing.
  void coomonfunscalls();
  void Right_btnFun();
  void Left_btnFun();
  void Down_btnFun();

 private:
  Context& ctx_;
};

}  // namespace er
