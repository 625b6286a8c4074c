// The rating page and the walkthrough button.
#include "services/game_services.h"

namespace er {

void GameServices::rateFun() {
  RatingService& rating = game_.platform.rating;
  if (rating.supported()) rating.openRatingPage();
}

// The walkthrough offer arrives with the video service; until then the button is wired and inert.
void GameServices::walkFun() {}

}  // namespace er
