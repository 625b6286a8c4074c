#pragma once
// What the root asks of the inventory strip. The strip lives in inventory/, a floor above the shell, so
// the shell knows it only through these calls; the assembly in app/ makes the strip and hands it to the
// context (`Context::holdStrip`). Each call keeps the meaning documented on `Inventory`.
namespace er {

class Clip;

class StripCalls {
 public:
  virtual ~StripCalls() = default;
  // Every icon wired as a strip button.
  virtual void inventrys() = 0;
  // Every icon and the slot frames of the order back to frame 1.
  virtual void panMdFun() = 0;
  // The counts of the two counted items onto their icons.
  virtual void BtextFun() = 0;
  virtual void WtextFun() = 0;
  // The strip no longer reacts.
  virtual void makeInert() = 0;

  // Where the strip is, for play by keys: its own clip (its controls come after the level's), the control
  // that pages it onward (to later items) or back, and whether a clip is one of its item icons.
  virtual Clip* stripClip() = 0;
  virtual Clip* pageControl(bool onward) = 0;
  virtual bool isItemIcon(const Clip& clip) const = 0;
};

}  // namespace er
