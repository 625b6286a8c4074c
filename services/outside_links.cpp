// The rating page and the walkthrough button.
#include "shell/ads.h"

namespace er {

void Ads::rateFun() {
  RatingService& rating = game_.platform.rating;
  if (rating.supported()) rating.openRatingPage();
}

// The walkthrough offer arrives with the video service; until then the button is wired and inert.
void Ads::walkFun() {}

}  // namespace er
