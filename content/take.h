#pragma once
// The take of an item into the inventory strip, as every content family makes it.
#include "shell/ads.h"

namespace er {

namespace take_detail {

// Until the strip offers its take operations, a take still hides the picture, sounds and puts the item
// at the front of the order, so content can be played end to end.
template <class Strip>
void take(Strip& strip, Ads& ads, Clip& picture, int id) {
  if constexpr (requires { strip.subtakeInv(picture, id); }) {
    strip.subtakeInv(picture, id);
  } else {
    picture.visible = false;
    ads.playSound("object");
    ads.my().array.insert(ads.my().array.begin(), Value(id));
    strip.loopFun();
  }
}

template <class Strip>
void takeCounted(Strip& strip, Ads& ads, Clip& picture, int id) {
  if constexpr (requires { strip.subtakeInv1(picture, id); }) {
    strip.subtakeInv1(picture, id);
  } else {
    picture.visible = false;
    ads.playSound("object");
  }
}

}  // namespace take_detail

// subtakeInv: the item enters the strip.
inline void takeItem(Clip& picture, int id) {
  Ads& ads = adsOf(picture);
  take_detail::take(ads.inventory(), ads, picture, id);
}

// subtakeInv1: one more counted piece, the order unchanged.
inline void takeCountedPiece(Clip& picture, int id) {
  Ads& ads = adsOf(picture);
  take_detail::takeCounted(ads.inventory(), ads, picture, id);
}

}  // namespace er
