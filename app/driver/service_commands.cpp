// service WHAT CHANGE: what the scriptable service doubles do. Events they queue arrive after the
// command, between frames; `service.last` and the log show the calls the game makes.
#include "app/driver/driver.h"

namespace er {

namespace {

// One row of the two-word commands: both words must match exactly, and `apply` then acts on the
// doubles of the running session.
struct ServiceChange {
  const char* what;
  const char* change;
  // A plain function pointer is enough because the lambdas in the table capture nothing; a row
  // that needed outside state would not convert to it.
  void (*apply)(MemoryPlatform&);
};

// Changes that only make an event happen, or the platform invoke the app again.
const ServiceChange kServiceChanges[] = {
    {"banner", "arrives", [](MemoryPlatform& d) { d.adService.bannerArrives(); }},
    {"banner", "fails", [](MemoryPlatform& d) { d.adService.bannerFails(); }},
    {"interstitial", "arrives", [](MemoryPlatform& d) { d.adService.interstitialArrives(); }},
    {"interstitial", "fails", [](MemoryPlatform& d) { d.adService.interstitialFails(); }},
    {"interstitial", "present", [](MemoryPlatform& d) { d.adService.present(); }},
    {"interstitial", "dismiss", [](MemoryPlatform& d) { d.adService.dismiss(); }},
    {"interstitial", "leave", [](MemoryPlatform& d) { d.adService.leaveApp(); }},
    {"video", "fill", [](MemoryPlatform& d) { d.video.fill(); }},
    {"video", "nofill", [](MemoryPlatform& d) { d.video.noFill(); }},
    {"video", "start", [](MemoryPlatform& d) { d.video.start(); }},
    {"video", "close", [](MemoryPlatform& d) { d.video.close(); }},
    {"rating", "shown", [](MemoryPlatform& d) { d.rating.report(RatingEventKind::PromptDisplayed); }},
    {"rating", "rate", [](MemoryPlatform& d) { d.rating.report(RatingEventKind::RateChosen); }},
    {"rating", "later", [](MemoryPlatform& d) { d.rating.report(RatingEventKind::LaterChosen); }},
    {"rating", "never", [](MemoryPlatform& d) { d.rating.report(RatingEventKind::NeverChosen); }},
    {"rating", "offline", [](MemoryPlatform& d) { d.rating.report(RatingEventKind::NetworkUnavailable); }},
};

// The one answer to every command that fits no form, so a new row or form has to be added here by
// hand as well.
constexpr const char* kUsage =
    "usage: service ads|video|rating supported|unsupported · service ads|video answers on|off · "
    "service banner arrives|fails · service interstitial arrives|fails|present|dismiss|leave · "
    "service video fill|nofill|start|close · service rating shown|rate|later|never|offline · "
    "service invoke";

}  // namespace

// Tries the forms one after another. Each condition tests the number of words first, which keeps
// w[1] and w[2] from being read when they are not there. A command that fits nothing fails with
// the usage text in the third field of StepFailure, the one this driver uses for malformed
// commands, and not as an unmet expectation.
Driver::Step Driver::service(const Args& a) {
  const std::vector<std::string>& w = a.words;
  auto fail = [] { return StepFailure{"", "", kUsage}; };
  if (w.size() == 1 && w[0] == "invoke") {
    doubles().lifecycle.invoke();
    return std::nullopt;
  }
  // Support and answering hold across relaunches: a script sets them, then relaunches to start so.
  if (w.size() == 2 && (w[1] == "supported" || w[1] == "unsupported")) {
    bool on = w[1] == "supported";
    // The assignment inside each call below does two things at once: it records the setting in
    // serviceSettings_ and hands the same value to the double in use now. Dropping the first would
    // lose the setting at a relaunch, dropping the second would delay it until then.
    ServiceSettings& s = serviceSettings_;
    if (w[0] == "ads")
      doubles().adService.setSupported(s.ads = on);
    else if (w[0] == "video")
      doubles().video.setSupported(s.video = on);
    else if (w[0] == "rating")
      doubles().rating.setSupported(s.rating = on);
    else
      return fail();
    return std::nullopt;
  }
  // Rating has no answers switch, so `service rating answers on` ends in the usage text.
  if (w.size() == 3 && w[1] == "answers" && (w[2] == "on" || w[2] == "off")) {
    bool on = w[2] == "on";
    if (w[0] == "ads")
      doubles().adService.setAnswers(serviceSettings_.adAnswers = on);
    else if (w[0] == "video")
      doubles().video.setAnswers(serviceSettings_.videoAnswers = on);
    else
      return fail();
    return std::nullopt;
  }
  // The supported and unsupported commands also have two words but have returned by now. `service
  // video nofill` walks the table to the row with both words and runs it.
  if (w.size() == 2)
    for (const ServiceChange& c : kServiceChanges)
      if (w[0] == c.what && w[1] == c.change) {
        // Nothing is recorded in serviceSettings_ here: these are single events, not settings.
        c.apply(doubles());
        return std::nullopt;
      }
  return fail();
}

}  // namespace er
