#pragma once
// The inventory strip: the order of held items on their slots, selection, takes and spends. Made by the
// assembly and handed to the behaviours that use it. Every operation keeps the step
// order the game was made with: content relies on what each one touches and what it leaves alone.
#include <memory>
#include <string>

#include "shell/strip_calls.h"

namespace er {

class Context;
class Clip;

class Inventory : public StripCalls {
 public:
  explicit Inventory(Context& ctx) : ctx_(ctx) {}

  // Every icon gets its id, button mode, no tab focus and the press handler `pannalscontentclicks`.
  void inventrys() override;

  // An ordinary take: hides `source`, puts `id` at the front of the order and flies a copy of the item
  // from the pointer onto slot 0 (0.4 s, input gate closed meanwhile). The strip returns to page 1.
  void subtakeInv(Clip& source, int id);
  // A further piece of a counted item whose icon is already held: the enlarged copy flies to the middle
  // of the stage; the order is unchanged and only the count on the icon changes.
  void subtakeInv1(Clip& source, int id);

  // A press on `icon`: selects it, or deselects it when it was the selected one; an inspectable item
  // opens its close-up while neither overlay shows anything.
  void pannalscontentclicks(Clip& icon);
  // Spends the icon pressed last. Use spots call it after they have found it selected and set it to
  // frame 1.
  void coomonremo();
  // Removes `id` from the order and parks its icon; does not lay the order out (callers follow with a
  // take or `loopFun`).
  void PanelSpliceFun(int id);
  // The order onto the slot frames: icon of entry k to the place of nn<k>.
  void loopFun();
  // Every icon and the slot frames of the order back to frame 1.
  void panMdFun() override;
  // Only the slot frames of the order back to frame 1 (a placed counted piece clears its highlight).
  void slotsToFirstFrame() const { slotsOfOrderTo(1); }
  // The counted items 22 (`BlackCount`) and 29 (`WhiteCount`): the count onto the icon; at 0 or less
  // the icon leaves the strip.
  void BtextFun() override;
  void WtextFun() override;
  // The strip no longer reacts: icons lose button mode and their press handler.
  void makeInert() override;

  // strip_place.cpp: where the strip and its controls are, for play by keys.
  Clip* stripClip() override;
  Clip* pageControl(bool onward) override;
  bool isItemIcon(const Clip& clip) const override;

  // Item `id` is selected: its icon shows frame 2. Use spots decide by this alone.
  bool selected(int id) const;
  // The icon md<id> inside the strip's content.
  Clip& icon(int id) const;

 private:
  void land();  // the end of a flight of the copy, shared by both kinds of take
  Clip& content() const;
  Clip& slot(size_t k) const;
  void slotsOfOrderTo(int frame) const;
  void iconsToFirstFrame(bool clearGlow) const;
  void removeFromOrder(int id);
  void refreshCount(int count, int id);

  Context& ctx_;
  std::weak_ptr<Clip> anothermov_;  // the icon pressed last
};

// The number in an icon's name md<k>; 0 for any other clip.
int iconId(const Clip& icon);

}  // namespace er
