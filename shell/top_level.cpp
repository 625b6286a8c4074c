/*
 * Closes the topmost open level with a simulated tap, and helps the level finders locate their
 * close controls. The finders are asked in the order they were added, afresh at each call, so no
 * open state is kept here. The first open level ends the search whether or not the tap could be
 * made.
 */
#include "shell/top_level.h"

#include "runtime/geometry.h"

namespace er {

namespace {

bool shown(const Clip& c) {
  for (const Clip* p = &c; p; p = p->parent())
    if (!p->visible) return false;
  return true;
}

bool within(const Clip* c, const Clip& holder) {
  for (; c; c = c->parent())
    if (c == &holder) return true;
  return false;
}

// Parents are tested before their children and siblings in list order, so the last match
// overwrites earlier ones. A hidden clip cuts off its whole branch.
void collect(Clip& c, const std::string& name, const std::function<bool(const Clip&)>& owns, Clip*& last) {
  if (!c.visible) return;
  for (const ClipPtr& child : c.children()) {
    if (child->name() == name && child->visible && child->buttonMode && owns(c)) last = child.get();
    collect(*child, name, owns, last);
  }
}

}  // namespace

std::string TopLevels::closeTopLevel(Stage& stage) const {
  for (const auto& [name, finder] : levels_) {
    OpenLevel level = finder(stage);
    if (!level.open) continue;
    Clip* control = level.control;
    if (!control || !shown(*control)) return name;
    Rect onStage{0, 0, stage.library().stageWidth(), stage.library().stageHeight()};
    Rect area = intersect(stage.stageBounds(*control), onStage);
    if (area.empty()) return name;
    // The middle of the part on stage, not of the whole control: one spanning x -10 to 30 is
    // tapped at 15, not 10.
    double x = area.x + area.w / 2, y = area.y + area.h / 2;
    // Only where a finger on the control would reach it: not through a closed gate or a clip above it.
    if (!within(stage.hitTest(x, y), *control)) return name;
    // Keeps the control alive if a press handler removes it before the release.
    ClipPtr held = control->shared_from_this();
    stage.pointerDown(x, y);
    stage.pointerUp(x, y);
    return name;
  }
  return "";
}

Clip* topmostControl(Stage& stage, const std::string& name, const std::function<bool(const Clip&)>& owns) {
  Clip* last = nullptr;
  collect(stage.root(), name, owns, last);
  return last;
}

OpenLevel levelOf(bool open, Clip* holder, const char* control) {
  if (!open || !holder) return {};
  Clip* c = holder->child(control);
  return {true, c && c->visible ? c : nullptr};
}

}  // namespace er
