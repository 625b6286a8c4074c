/*
 * Decides at each launch whether to ask for a rating, shows the prompt and records the answer. The
 * launch count and the end mark live in the store, so they carry over between runs, while the
 * prompt texts and the threshold come from configure, which has to run before appLaunched. Choices
 * go back to the game as queued events.
 */
#include "services/house/house_rating.h"

namespace er {

namespace {

constexpr const char* kLaunches = "launches";
constexpr const char* kEnded = "ended";

}  // namespace

void HouseRatingService::onEvent(std::function<void(RatingEventKind)> handler) {
  // An empty handler is passed on as empty. Wrapped in the lambda below it would look callable and
  // throw when an event arrived.
  if (!handler) return events_.subscribe({});
  events_.subscribe([handler = std::move(handler)](const RatingEventKind& e) { handler(e); });
}

void HouseRatingService::emit(RatingEventKind e) {
  events_.push(e);
  layer_.later(0, [this] { events_.deliver(); });
}

// Anything but a whole count (a value the file never held, or garbage) counts as none.
int HouseRatingService::launches() {
  Value v = stores_.open(kStoreName).read(kLaunches);
  return v.isNumber() && v.number() >= 0 ? int(v.number()) : 0;
}

bool HouseRatingService::ended() {
  Value v = stores_.open(kStoreName).read(kEnded);
  // Anything but a stored true, including a value never written, means the prompt may still be
  // shown.
  return v.isBool() && v.boolean();
}

void HouseRatingService::appLaunched() {
  if (ended()) return;
  Store& store = stores_.open(kStoreName);
  // The count is stored before the prompt appears. With a threshold of 3, launches one and two
  // stay quiet and the third asks. If that prompt is never answered the count goes on to 4, and
  // the next launch asks again because the test is "at least".
  int count = launches() + 1;
  store.write(kLaunches, Value(double(count)));
  store.flush();
  int due = prompt_.conditions[1];
  // The timer also covers a launch before the stage is attached, as the layer then keeps the
  // prompt waiting.
  if (count >= due) layer_.later(0, [this] { showPrompt(); });
}

void HouseRatingService::showPrompt() {
  // Launches that come while the prompt is open do not stack a second one over it.
  if (shown_) return;
  shown_ = layer_.show("HouseRatingPrompt", "rating");
  if (!shown_) return;
  shown_->get("title").text = prompt_.title;
  shown_->get("message").text = prompt_.message;
  const struct {
    const char* button;
    const std::string* text;
    RatingEventKind choice;
  } buttons[] = {{"rate_btn", &prompt_.rateButton, RatingEventKind::RateChosen},
                 {"later_btn", &prompt_.laterButton, RatingEventKind::LaterChosen},
                 {"never_btn", &prompt_.neverButton, RatingEventKind::NeverChosen}};
  for (const auto& b : buttons) {
    Clip& button = shown_->get(b.button);
    button.get("label").text = *b.text;
    houseButton(button, "choose", [this, choice = b.choice] { choose(choice); });
  }
  emit(RatingEventKind::PromptDisplayed);
}

void HouseRatingService::choose(RatingEventKind choice) {
  // The prompt goes first, whatever the choice, so a later launch can show a new one.
  HouseLayer::remove(shown_);
  Store& store = stores_.open(kStoreName);
  if (choice == RatingEventKind::RateChosen && !houseOnline(network_)) {
    // Nothing could be rated: asked again after the same number of launches.
    store.write(kLaunches, Value(0.0));
    store.flush();
    return emit(RatingEventKind::NetworkUnavailable);
  }
  // Later puts the count back to 0, so a threshold of 3 asks again on the third launch from now.
  // Rate and never both set the end mark, after which appLaunched returns at once.
  if (choice == RatingEventKind::LaterChosen)
    store.write(kLaunches, Value(0.0));
  else
    store.write(kEnded, Value(true));
  store.flush();
  if (choice == RatingEventKind::RateChosen) showRatingsPageNow();
  emit(choice);
}

}  // namespace er
