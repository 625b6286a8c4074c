#pragma once
// The house's rating prompt, in the game's look over the stage with the texts it was configured with.
// It counts launches in a small store of its own (never the game's save): on the launch that reaches the
// second prompt condition it asks. "Ask Me Later" starts the count again, "Don't ask again" and a rating
// end it for good. A damaged counters file is kept aside by the store and counting starts again.
#include <string>

#include "runtime/event_queue.h"
#include "runtime/network.h"
#include "runtime/services.h"
#include "runtime/store.h"
#include "services/house/house_layer.h"

namespace er {

class HouseRatingService : public RatingService {
 public:
  // The store's name: beside the saved game, a file (or a localStorage entry) of its own.
  static constexpr const char* kStoreName = "rating_prompt";

  HouseRatingService(HouseLayer& layer, StoreProvider& stores, WebOpener& web, Network& network,
                     std::string ratingPage)
      : layer_(layer), stores_(stores), web_(web), network_(network), ratingPage_(std::move(ratingPage)) {}

  bool supported() const override { return true; }
  void configure(const RatingPrompt& prompt) override { prompt_ = prompt; }
  void showRatingsPageNow() override { web_.open(ratingPage_); }
  void appLaunched() override;
  void onEvent(std::function<void(RatingEventKind)> handler) override;

 private:
  void showPrompt();
  void choose(RatingEventKind choice);
  void emit(RatingEventKind e);
  int launches();
  bool ended();

  HouseLayer& layer_;
  StoreProvider& stores_;
  WebOpener& web_;
  Network& network_;
  std::string ratingPage_;
  RatingPrompt prompt_;
  EventQueue<RatingEventKind> events_;
  ClipPtr shown_;
};

}  // namespace er
