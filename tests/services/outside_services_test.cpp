// The outside services as the game calls them over a launch and the start of a game, played through the
// driver on the recording doubles (every service supported).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../app/driver_harness.h"

namespace er {
namespace {

using testing::runScript;

struct ServiceStep {
  const char* script;
  std::vector<std::string> calls;  // the calls this step adds to the log, in order
};

std::vector<std::string> callsSince(Driver& d, size_t from) {
  const std::vector<std::string>& all = d.app()->doubles().serviceLog.calls();
  return {all.begin() + std::min(from, all.size()), all.end()};
}

TEST(OutsideServices, EachMomentOfALaunchAndAGameMakesItsCalls) {
  const std::vector<ServiceStep> steps = {
      // Set up before anything shows; the loader's first frame asks for an interstitial and a video.
      {"wait 0\n",
       {"ads.init ca-app-pub-0000000000000000/0000000001 ca-app-pub-0000000000000000/0000000002",
        "rating.configure Enjoying Eleven Rooms?|If you like the game, please take a moment to rate it.|3",
        "video.init app-elevenrooms zone-walkthrough", "ads.loadInterstitial", "video.request"}},
      // Near its end the loader shows the interstitial that loaded.
      {"wait-until root.label == \"playpage\" 20000\n", {"ads.showInterstitial"}},
      {"tap rateBtn\n", {"rating.openRatingPage"}},
      {"tap play_btn\ntap next_btn\n", {"ads.showBanner"}},
      // The walkthrough button is wired and calls nothing yet.
      {"tap walk_btn\n", {}},
      // A connection found again during a game puts a fresh banner up.
      {"network off\nwait 2000\nnetwork on\n", {"ads.destroyBanner", "ads.showBanner"}},
      {"tap menubtn\ntap menubg.rateBtn\n", {"rating.openRatingPage"}},
  };
  Driver d;
  size_t seen = 0;
  for (const ServiceStep& step : steps) {
    auto r = runScript(d, step.script);
    ASSERT_EQ(r.exit, 0) << step.script << r.out << r.err;
    EXPECT_EQ(callsSince(d, seen), step.calls) << step.script;
    seen = d.app()->doubles().serviceLog.calls().size();
  }
}

TEST(OutsideServices, TheLoaderShowsNoInterstitialThatIsNotReady) {
  Driver d;
  ASSERT_EQ(runScript(d, "wait 0\n").exit, 0);
  d.app()->doubles().adService.setInterstitialReady(false);
  size_t seen = d.app()->doubles().serviceLog.calls().size();
  auto r = runScript(d, "wait-until root.label == \"playpage\" 20000\n");
  ASSERT_EQ(r.exit, 0) << r.out << r.err;
  EXPECT_EQ(callsSince(d, seen), std::vector<std::string>{});
}

}  // namespace
}  // namespace er
