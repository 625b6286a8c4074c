#pragma once
// The inventory strip: the order of held items on their slots, selection, takes and spends. Owned by
// the root; content clips reach it through `adsOf(clip).inventory()`.
namespace er {

class Ads;
class Clip;

class Inventory {
 public:
  explicit Inventory(Ads& ads) : ads_(ads) {}

  // Every icon and the slot frames of the order back to frame 1.
  void panMdFun();
  // The order onto the slot frames: icon of entry k to the place of nn<k>.
  void loopFun();
  // The strip no longer reacts: icons lose button mode and their press handler.
  void makeInert();

 private:
  Clip& content() const;
  Ads& ads_;
};

}  // namespace er
