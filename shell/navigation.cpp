// Scene entries, the arrows and the once-per-run set-up of the first scene entry.
#include <string>

#include "shell/ads.h"
#include "shell/controls.h"
#include "shell/scene_table.h"

namespace er {

void Ads::sceneEntry(int frame) {
  const SceneRow& scene = *sceneAt(frame);
  Clip& right = child("Right_btn");
  Clip& left = child("Left_btn");
  root_.stop();
  if (frame == 4) {
    // "main" wires its own extras, runs the set-up first and leaves the left arrow as it was.
    child("watch_vid").visible = false;
    Clip& walk = child("walk_btn");
    walk.buttonMode = true;
    walk.on("click", "walk_fun", [this] { walkFun(); });
    wireRate();
    coomonfunscalls();
  }
  right.visible = rightArrowShown(scene.rightShown, my());
  if (frame != 4) left.visible = true;
  right.buttonMode = true;
  right.on("press", "Right_btnFun", [this] { Right_btnFun(); });
  if (frame != 4) {
    left.buttonMode = true;
    left.on("press", "Left_btnFun", [this] { Left_btnFun(); });
  }
  Rstr = std::string(scene.right);
  Tstr = std::string(scene.left);
  // The scene to continue from; written without a flush.
  my().lastFrame = frame;
  my().so().write("lastFrame", frame);
  coomonfunscalls();
}

void Ads::coomonfunscalls() {
  if (once) return;
  EnabledFunc();
  child("BlackTween").visible = false;
  child("BlackTween1").visible = false;
  once = true;
  startTune();
  gid = game_.stage.setInterval(1000, [this] { gametimer(); });
  for (const char* name : {"Right_btn", "Left_btn", "Down_btn", "pannals", "menubtn"})
    makeButton(child(name));
  child("menubtn").on("press", "menubtnFun", [this] { menubtnFun(); });
  child("Right_btn").on("press", "Right_btnFun", [this] { Right_btnFun(); });
  child("Left_btn").on("press", "Left_btnFun", [this] { Left_btnFun(); });
  child("Down_btn").on("press", "Down_btnFun", [this] { Down_btnFun(); });
  Clip& menuRate = child("menubg").get("rateBtn");
  makeButton(menuRate);
  menuRate.on("press", "rateFun", [this] { rateFun(); });
  // The saved inventory order (empty in a new game) onto the slot frames: the root's copy, which a
  // continue loaded together with the record's.
  Clip& content = child("pannals").get("content");
  for (size_t k = 0; k < array.size(); ++k) {
    Clip& icon = content.get("md" + std::to_string(int(array[k].number())));
    Clip& slot = content.get("nn" + std::to_string(k));
    icon.x = slot.x;
    icon.y = slot.y;
  }
  showSmartBanner();
  strip_->BtextFun();
  strip_->WtextFun();
  child("watch_vid").visible = false;
  Clip& walk = child("walk_btn");
  walk.buttonMode = true;
  walk.on("click", "walk_fun", [this] { walkFun(); });
  strip_->inventrys();
}

void Ads::Right_btnFun() {
  strip_->panMdFun();
  playSound("Button");
  root_.gotoAndStop(Rstr);
}

// The left arrow keeps the selection: an item chosen in one scene stays chosen after the move.
void Ads::Left_btnFun() {
  playSound("Button");
  root_.gotoAndStop(Tstr);
}

void Ads::Down_btnFun() { playSound("Button"); }

}  // namespace er
