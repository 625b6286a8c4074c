// Scene entries, the arrows and the once-per-run set-up of the first scene entry.
#include "shell/navigation.h"

#include <string>

#include "shell/context.h"
#include "shell/controls.h"
#include "shell/names.h"
#include "shell/scene_table.h"

namespace er {

void Navigation::sceneEntry(int frame) {
  Context& a = ctx_;
  RunFields& fields = a.fields();
  const SceneRow& scene = *sceneAt(frame);
  Clip& right = a.child("Right_btn");
  Clip& left = a.child("Left_btn");
  a.root().stop();
  if (frame == 4) {
    // "main" wires its own extras, runs the set-up first and leaves the left arrow as it was.
    a.child("watch_vid").visible = false;
    Clip& walk = a.child("walk_btn");
    walk.buttonMode = true;
    walk.on("click", "walk_fun", [this] { ctx_.services().walkFun(); });
    a.screens().wireRate();
    coomonfunscalls();
  }
  right.visible = rightArrowShown(scene.rightShown, a.my());
  if (frame != 4) left.visible = true;
  right.buttonMode = true;
  right.on("press", "Right_btnFun", [this] { Right_btnFun(); });
  if (frame != 4) {
    left.buttonMode = true;
    left.on("press", "Left_btnFun", [this] { Left_btnFun(); });
  }
  fields.Rstr = std::string(scene.right);
  fields.Tstr = std::string(scene.left);
  // The scene to continue from; written without a flush.
  a.my().lastFrame = frame;
  a.my().so().write("lastFrame", frame);
  coomonfunscalls();
  a.narration().say(sceneName(scene.label));
}

void Navigation::coomonfunscalls() {
  Context& a = ctx_;
  RunFields& fields = a.fields();
  if (fields.once) return;
  a.EnabledFunc();
  a.child("BlackTween").visible = false;
  a.child("BlackTween1").visible = false;
  fields.once = true;
  a.sounds().startTune();
  fields.gid = a.game().stage.setInterval(1000, [this] { ctx_.clocks().gametimer(); });
  for (const char* name : {"Right_btn", "Left_btn", "Down_btn", "pannals", "menubtn"})
    makeButton(a.child(name));
  a.child("menubtn").on("press", "menubtnFun", [this] { ctx_.menu().menubtnFun(); });
  a.child("Right_btn").on("press", "Right_btnFun", [this] { Right_btnFun(); });
  a.child("Left_btn").on("press", "Left_btnFun", [this] { Left_btnFun(); });
  a.child("Down_btn").on("press", "Down_btnFun", [this] { Down_btnFun(); });
  Clip& menuRate = a.child("menubg").get("rateBtn");
  makeButton(menuRate);
  menuRate.on("press", "rateFun", [this] { ctx_.services().rateFun(); });
  // The saved inventory order (empty in a new game) onto the slot frames: the root's copy, which a
  // continue loaded together with the record's.
  Clip& content = a.child("pannals").get("content");
  for (size_t k = 0; k < fields.array.size(); ++k) {
    Clip& icon = content.get("md" + std::to_string(int(fields.array[k].number())));
    Clip& slot = content.get("nn" + std::to_string(k));
    icon.x = slot.x;
    icon.y = slot.y;
  }
  a.services().showSmartBanner();
  a.strip().BtextFun();
  a.strip().WtextFun();
  a.child("watch_vid").visible = false;
  Clip& walk = a.child("walk_btn");
  walk.buttonMode = true;
  walk.on("click", "walk_fun", [this] { ctx_.services().walkFun(); });
  a.strip().inventrys();
}

void Navigation::Right_btnFun() {
  ctx_.strip().panMdFun();
  ctx_.playSound("Button");
  ctx_.root().gotoAndStop(ctx_.fields().Rstr);
}

// The left arrow keeps the selection: an item chosen in one scene stays chosen after the move.
void Navigation::Left_btnFun() {
  ctx_.playSound("Button");
  ctx_.root().gotoAndStop(ctx_.fields().Tstr);
}

void Navigation::Down_btnFun() { ctx_.playSound("Button"); }

}  // namespace er
