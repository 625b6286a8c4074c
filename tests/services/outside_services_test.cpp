// The outside services as the game calls them, played through the driver on the scriptable doubles.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "../app/driver_harness.h"
#include "services/build_settings.h"
#include "shell/ads.h"

namespace er {
namespace {

using testing::kInFirstRoom;
using testing::kOnPlayPage;
using testing::runScript;

// Plays short driver scripts against the app on its service doubles and compares the calls the
// services logged with the calls expected, line for line. Two helpers carry most of the tests: one
// walks a single driver through steps and accounts for each step's new log lines, the other gives
// each scenario its own driver and compares the end of its log. The log and the game state live in
// the driver, so steps on one driver depend on those before them, while scenarios do not depend on
// each other. Checks on the game's own fields are written as expect lines in the scripts and show
// up as the script's exit code.
struct ServiceStep {
  const char* script;
  std::vector<std::string> calls;  // the calls this step adds to the log, in order
};

// Copies the log from index `from` to its end. The index is clamped to the log's length, so a
// position past the end, say 5 in a log of 3 lines, gives an empty list instead of an invalid
// range.
std::vector<std::string> callsSince(Driver& d, size_t from) {
  const std::vector<std::string>& all = d.app()->doubles().serviceLog.calls();
  return {all.begin() + std::min(from, all.size()), all.end()};
}

// `from`: the first call of the log the steps account for; by default the next one.
void playSteps(Driver& d, const std::vector<ServiceStep>& steps, std::optional<size_t> from = {}) {
  // Without `from`, calls already logged, such as those made while the driver was constructed, are
  // left out of the first step. An explicit 0 is a value too, and counts them in.
  size_t seen = from ? *from : d.app()->doubles().serviceLog.calls().size();
  for (const ServiceStep& step : steps) {
    auto r = runScript(d, step.script);
    // A fatal failure here leaves only this helper; the calling test goes on with its next
    // statement.
    ASSERT_EQ(r.exit, 0) << step.script << r.out << r.err;
    // The whole list must match, so an extra, a missing or a reordered call fails the step that
    // caused it. The failure is not fatal, and later steps still run.
    EXPECT_EQ(callsSince(d, seen), step.calls) << step.script;
    // The position moves on even after a mismatch, so one wrong step does not make the next one
    // fail as well.
    seen = d.app()->doubles().serviceLog.calls().size();
  }
}

// The closing animation is content of its own: the game's end is played from its last step. Returns the
// log's length before it.
size_t endTheGame(Driver& d) {
  // Taken before anything is touched, so that the calls made by ending the game belong to the
  // first step of a playSteps that gets this value as `from`.
  size_t before = d.app()->doubles().serviceLog.calls().size();
  Ads& ads = d.app()->session().ads();
  ads.allremovedfuns();
  d.app()->session().stage().root().gotoAndStop("finalpages");
  return before;
}

const std::string kWalkthrough = std::string("web.open ") + kWalkthroughUrl;

// The trailing 0 makes the first step account for the log from its very start. Its script, "wait
// 0", moves no time and serves only to collect what the launch has already logged.
TEST(OutsideServices, EachMomentOfALaunchAndAGameMakesItsCalls) {
  Driver d;
  playSteps(
      d,
      {
          // Set up before anything shows: banner, rating (with the launch), video; then the
          // loader's first frame asks for an interstitial and a video.
          {"wait 0\n",
           {"ads.init unit-banner-placeholder",
            "rating.configure 123456|Rate This App|If you like this app, please rate it!|Rate Now|Ask Me "
            "Later|Don't ask again|0,3,0",
            "rating.appLaunched", "video.configure app-elevenrooms zone-walkthrough",
            "ads.loadInterstitial unit-interstitial-placeholder", "video.request zone-walkthrough"}},
          // Near its end the loader shows the interstitial that loaded; its dismissal asks for
          // the next one.
          {"wait-until root.label == \"playpage\" 20000\n",
           {"ads.showInterstitial", "ads.loadInterstitial unit-interstitial-placeholder"}},
          {"expect Ads.RequestFilled == true\nexpect Ads.interstitialVideoAd == \"video-1\"\n"
           "expect Ads.cur_video_zone == \"zone-walkthrough\"\nexpect ftxt.text == \"success\"\n",
           {}},
          {"tap play_btn\ntap next_btn\n", {"ads.showSmartBanner"}},
          // A connection found again during a game puts a fresh banner up.
          {"network off\nwait 2000\nnetwork on\n", {"ads.destroyBanner", "ads.showSmartBanner"}},
      },
      0);
}

// Scripts played from a fresh launch, each with the calls it must have caused at its end.
struct Scenario {
  const char* name;
  std::string script;
  // Only the tail is compared, so earlier calls need not be listed. An empty list matches whatever
  // was logged; a scenario states silence with clear-log and an expect on service.last in its
  // script.
  std::vector<std::string> lastCalls;  // the log's last lines, in order
  std::string lastTrace = "";          // the last trace line, when given
};

// Each scenario gets a new driver, so its settings and log do not reach the next. A script that
// fails ends the whole list, because the assertion returns from this function.
void playScenarios(const std::vector<Scenario>& scenarios) {
  for (const Scenario& s : scenarios) {
    Driver d;
    auto r = runScript(d, s.script);
    ASSERT_EQ(r.exit, 0) << s.name << "\n" << r.out << r.err;
    const std::vector<std::string>& all = d.app()->doubles().serviceLog.calls();
    // Must come before the comparison below: with 3 expected calls and 2 logged, `all.end() - 3`
    // would point before the start of the log.
    ASSERT_GE(all.size(), s.lastCalls.size()) << s.name;
    // With 8 calls logged and 3 expected, the entries at index 5, 6 and 7 are compared.
    EXPECT_EQ(std::vector<std::string>(all.end() - s.lastCalls.size(), all.end()), s.lastCalls) << s.name;
    const std::vector<std::string>& trace = d.app()->doubles().trace.lines();
    if (!s.lastTrace.empty()) {
      // An empty trace is compared as an empty string, which fails the check without calling
      // back() on an empty vector.
      EXPECT_EQ(trace.empty() ? "" : trace.back(), s.lastTrace) << s.name;
    }
  }
}

const std::string kInterstitial = "ads.loadInterstitial unit-interstitial-placeholder";
// The relaunch comes after the switch so that the loads of the new launch already go unanswered.
// The script then decides itself when an answer arrives.
const std::string kSilentAds = "service ads answers off\nkill\nrelaunch\n";
const std::string kVideoRequest = "video.request zone-walkthrough";

// In the tails with two interstitial loads, the first load and the video request come from the
// launch, and the second load is the reaction to the event. After a dismissal that load is logged
// as well, but the launch's own load is still unanswered, so the trace ends in "refused" where a
// failure ends in "loading".
TEST(Advertising, BannerAndInterstitialEventsAskForWhatComesNext) {
  playScenarios({
      {"a banner failure before the first scene entry asks for nothing",
       std::string(kSilentAds) + kOnPlayPage +
           "clear-log\nservice banner fails\nexpect service.last == \"\"\n",
       {}},
      {"a banner failure during play asks for the standard banner",
       std::string(kInFirstRoom) + "service banner fails\n",
       {"ads.showSmartBanner", "ads.showBannerBottomCenter"}},
      {"a failed interstitial is asked for again at once",
       kSilentAds + kOnPlayPage + "service interstitial fails\n",
       {kInterstitial, kVideoRequest, kInterstitial},
       "ads: preloadInterstitialAd loading"},
      {"a refused load is dropped: one load in flight, the next dismissal asks again",
       kSilentAds + kOnPlayPage + "service interstitial dismiss\n",
       {kInterstitial, kVideoRequest, kInterstitial},
       "ads: preloadInterstitialAd refused"},
      {"presented and left the app ask for nothing",
       kSilentAds + kOnPlayPage + "clear-log\nservice interstitial present\nservice interstitial leave\n",
       {}},
      {"a banner that arrives shows in the readout",
       std::string(kInFirstRoom) + "expect ftxt.text == \"success\"\n",
       {"ads.showSmartBanner"}},
      {"network regained on the play page renews no banner",
       std::string(kOnPlayPage) + "tap play_btn\nclear-log\nnetwork off\nwait 2000\nnetwork on\n"
                                  "expect service.last == \"\"\n",
       {}},
  });
}

// The services are switched off before the relaunch, so the launch itself already runs without
// them. The 13000 ms wait ends on frame 242, and the play page must follow within another 1000 ms.
TEST(Advertising, UnsupportedServicesReceiveNoCallAndTheLoaderStillLeavesAtItsFrame247) {
  Driver d;
  auto r = runScript(
      d,
      "service ads unsupported\nservice video unsupported\nservice rating unsupported\n"
      "kill\nrelaunch\n"
      "wait 13000\nexpect LoadMC.frame == 242\nwait-until root.label == \"playpage\" 1000\n"
      "tap rateBtn\ntap play_btn\ntap next_btn\ntap walk_btn\ntap watch_vid.vid_Btn\n"
      "expect watch_vid.visible == true\ntap watch_vid.vidNo_Btn\nexpect watch_vid.visible == false\n"
      "service banner fails\nservice video close\n");
  ASSERT_EQ(r.exit, 0) << r.out << r.err;
  // The whole log is compared, not its tail, so a single call from the launch, the buttons or the
  // two service events at the end fails the test.
  EXPECT_EQ(d.app()->doubles().serviceLog.calls(), std::vector<std::string>{});
}

TEST(Advertising, AnInterstitialNotReadyAtTheLoadersEndWaitsForTheBreakClip) {
  for (bool noticeUp : {false, true}) {
    Driver d;
    // With answers off, the loader passes its end with no interstitial loaded; the arrival is
    // played only once the play page is up.
    auto r = runScript(d, kSilentAds + kOnPlayPage + "service interstitial arrives\n" +
                              "tap play_btn\ntap next_btn\nwait 5000\n" + (noticeUp ? "network off\n" : ""));
    ASSERT_EQ(r.exit, 0) << r.out << r.err;
    // Taken after the first script, which contains the relaunch. The script that follows has none,
    // so the same log is read before and after the break clip.
    ServiceLog& log = d.app()->doubles().serviceLog;
    EXPECT_EQ(log.count("ads.showInterstitial"), 0) << "never shown on its own";
    // Nothing in the game starts the break; its clip is started as the authoring data would.
    d.app()->session().context().child("nMc").gotoAndStop("adv");
    r = runScript(d, "wait 4000\n");
    ASSERT_EQ(r.exit, 0) << r.out << r.err;
    // The arrived interstitial is shown exactly once by the clip, and not at all when the network
    // was lost just before it.
    EXPECT_EQ(log.count("ads.showInterstitial"), noticeUp ? 0 : 1) << "notice up: " << noticeUp;
  }
}

TEST(Advertising, TheLoadersInterstitialIsShownOnlyInFrontAlsoAfterAFreeze) {
  Driver d;
  ServiceLog& log = d.app()->doubles().serviceLog;
  // 6000 ms in front and 20000 ms in the background are more than the 13000 ms in which the loader
  // reaches frame 242 elsewhere in these tests. A frame still below 242 therefore shows that
  // background time does not advance it.
  auto r = runScript(d, "wait 6000\nbackground\nwait 20000\nexpect LoadMC.frame < 242\n");
  ASSERT_EQ(r.exit, 0) << r.out << r.err;
  EXPECT_EQ(log.count("ads.showInterstitial"), 0);
  r = runScript(d, "foreground\nwait-until LoadMC.frame == 242 20000\n");
  ASSERT_EQ(r.exit, 0) << r.out << r.err;
  EXPECT_EQ(log.count("ads.showInterstitial"), 1);
}

TEST(Advertising, TheFinalPageAndPlayAgainRemoveTheBanner) {
  Driver d;
  ASSERT_EQ(runScript(d, kInFirstRoom).exit, 0);
  // Ending the game logs one banner removal, which the "wait 0" step below collects. Play again
  // logs a second one of its own.
  size_t before = endTheGame(d);
  playSteps(d,
            {{"wait 0\n", {"ads.destroyBanner"}},
             {"tap again_btn\n", {"ads.destroyBanner"}},
             {"tap play_btn\ntap next_btn\n", {"ads.showSmartBanner"}}},
            before);
}

const std::string kDialog = std::string(kInFirstRoom) + "tap walk_btn\n";

// The timer still reads 00:00 after 3000 ms because the clock stands while the dialog is up. Once
// the video has closed, screenDismiss is true and the next tap on the walkthrough button skips the
// dialog.
TEST(WalkthroughOffer, TheDialogLeadsThroughTheVideoToThePageThenThePageOpensDirectly) {
  Driver d;
  playSteps(d,
            {{kInFirstRoom, {"ads.showInterstitial", kInterstitial, "ads.showSmartBanner"}},
             {"tap walk_btn\nexpect watch_vid.visible == true\nexpect MyVar.Hint_clicked == true\n"
              "expect sound.music == false\nwait 3000\nexpect tmt.timer_txt.text == \"00:00\"\n",
              {}},
             // The video opens and closes; the close asks for the next and opens the page.
             {"tap watch_vid.vid_Btn\nexpect watch_vid.visible == false\nexpect MyVar.screenDismiss == true\n"
              "expect MyVar.Hint_clicked == false\n",
              {"video.show video-1", "video.request zone-walkthrough", kWalkthrough}},
             {"expect Ads.RequestFilled == true\nexpect Ads.interstitialVideoAd == \"video-2\"\n", {}},
             {"tap walk_btn\nexpect watch_vid.visible == false\n", {kWalkthrough}},
             // Play again starts the offer over.
             {"wait 0\n", {}}});
  size_t before = endTheGame(d);
  // Of the two banner removals expected here, the first comes from ending the game and the second
  // from play again. The visible dialog shows that the earlier video no longer counts.
  playSteps(d,
            {{"tap again_btn\ntap play_btn\ntap next_btn\ntap walk_btn\nexpect watch_vid.visible == true\n",
              {"ads.destroyBanner", "ads.destroyBanner", "ads.showSmartBanner"}}},
            before);
}

// The tails show which way an answer took: a loaded video gives show, request and page; no loaded
// video gives the page alone. With the notice up the tail is still the banner from entering the
// room, so neither a video nor a page followed it.
TEST(WalkthroughOffer, EachAnswerOfTheDialog) {
  const std::string silentVideo = "service video answers off\nkill\nrelaunch\n";
  playScenarios({
      {"a: the video is shown and the dialog stays until it closes",
       silentVideo + "service video fill\n" + kDialog +
           "tap watch_vid.vid_Btn\nexpect watch_vid.visible == true\nexpect MyVar.Hint_clicked == true\n"
           "service video start\nexpect url.last == \"\"\nservice video close\nexpect watch_vid.visible == "
           "false\n"
           "expect MyVar.screenDismiss == true\n",
       {"video.show video-1", "video.request zone-walkthrough", kWalkthrough}},
      {"a, notice up: watch does nothing and may be chosen again",
       kDialog + "network off\ntap watch_vid.vid_Btn\nexpect watch_vid.visible == true\n"
                 "expect MyVar.Hint_clicked == true\nexpect MyVar.yes_Clicked == false\n",
       {"ads.showSmartBanner"}},
      {"b: no video loaded opens the page at once",
       silentVideo + kDialog +
           "tap watch_vid.vid_Btn\nexpect watch_vid.visible == false\n"
           "expect MyVar.Hint_clicked == false\nexpect MyVar.screenDismiss == false\n",
       {"ads.showSmartBanner", kWalkthrough}},
      {"b: an unfilled request asks again at once",
       silentVideo + kOnPlayPage + "clear-log\nservice video nofill\nexpect Ads.RequestFilled == false\n",
       {kVideoRequest},
       "video: request zone-walkthrough"},
      {"a video closed without an offer in progress only requests the next one",
       std::string(kInFirstRoom) + "clear-log\nservice video close\nexpect MyVar.screenDismiss == false\n"
                                   "expect url.last == \"\"\n",
       {"video.request zone-walkthrough"}},
  });
}

TEST(WalkthroughOffer, WatchAfterAVideoWasWatchedOpensThePage) {
  Driver d;
  ASSERT_EQ(runScript(d, kDialog).exit, 0);
  // The dialog left up after a watched video: no play through the game leaves it so.
  d.app()->session().myVar().screenDismiss = true;
  auto r = runScript(d,
                     "tap watch_vid.vid_Btn\nexpect watch_vid.visible == false\n"
                     "expect MyVar.Hint_clicked == false\nexpect MyVar.no_Clicked == false\n");
  ASSERT_EQ(r.exit, 0) << r.out << r.err;
  // The page being the last call means that no video was shown or requested after it.
  EXPECT_EQ(d.app()->doubles().serviceLog.last(), kWalkthrough);
}

TEST(WalkthroughOffer, NoThanksBringsTheTuneBackOnlyWhenNotMutedAndTheClockRuns) {
  struct Row {
    const char* name;
    const char* before;  // between the dialog and no thanks
    // The value sound.music must have after "No thanks".
    bool music;
  } rows[] = {
      {"plain", "", true},
      {"music muted", "", false},
      {"network lost, notice not yet up", "network off\n", false},
  };
  for (const Row& row : rows) {
    // Muting goes through the menu before the dialog opens, whereas `before` runs while it is
    // open, so this row is recognised by its name. Renaming the row would drop the mute and change
    // the outcome.
    std::string mute = std::string(row.name) == "music muted"
                           ? "tap menubtn\ntap menubg.Symbol214_686.bg_snd\ntap menubg.sytrhuj_688\n"
                           : "";
    // No wait follows "network off" in the third row, so the answer is given before the notice
    // appears, and the tune must stay off all the same.
    auto r = runScript(std::string(kInFirstRoom) + mute + "tap walk_btn\n" + row.before +
                       "tap watch_vid.vidNo_Btn\nexpect watch_vid.visible == false\n"
                       "expect MyVar.Hint_clicked == false\nexpect MyVar.no_Clicked == false\n"
                       "expect sound.music == " +
                       (row.music ? "true" : "false") + "\n");
    EXPECT_EQ(r.exit, 0) << row.name << "\n" << r.out << r.err;
  }
}

TEST(RatingAndLinks, EveryRateButtonOpensTheRatingPageAndThePrivacyLinkItsPage) {
  const std::string rate = "rating.showRatingsPageNow";
  Driver d;
  // Entering the game with next_btn puts the banner up, so that call precedes the rating call in
  // the same step.
  playSteps(d, {{kOnPlayPage, {"ads.showInterstitial", kInterstitial}},
                {"tap rateBtn\n", {rate}},
                {"tap privacy\n", {std::string("web.open ") + kPrivacyUrl}},
                {"tap play_btn\ntap rateBtn\n", {rate}},
                {"tap next_btn\ntap rateBtn\n", {"ads.showSmartBanner", rate}},
                {"tap menubtn\ntap menubg.rateBtn\n", {rate}}});
  // The argument endTheGame(d) is evaluated before playSteps starts, so the game is over when the
  // rate button is tapped, and the banner removal counts towards this step.
  playSteps(d, {{"tap rateBtn\n", {"ads.destroyBanner", rate}}}, endTheGame(d));
}

TEST(RatingAndLinks, EachInvokeReportsOneLaunch) {
  Driver d;
  ASSERT_EQ(runScript(d, "service invoke\nservice invoke\nservice rating later\nservice rating never\n").exit,
            0);
  // The start counts once and each of the two invokes once, which makes 3; the "later" and "never"
  // answers add nothing.
  EXPECT_EQ(d.app()->doubles().rating.launches(), 3);
  EXPECT_EQ(d.app()->doubles().serviceLog.count("rating.appLaunched"), 3);
  const std::vector<std::string>& trace = d.app()->doubles().trace.lines();
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "rating event: later chosen"), 1);
  ASSERT_EQ(runScript(d, "kill\nrelaunch\n").exit, 0);
  EXPECT_EQ(d.app()->doubles().rating.launches(), 1) << "a relaunch is one launch of its own";
  // The unsupported setting outlasts the kill, so neither the relaunch nor the invoke after it is
  // counted.
  ASSERT_EQ(runScript(d, "service rating unsupported\nkill\nrelaunch\nservice invoke\n").exit, 0);
  EXPECT_EQ(d.app()->doubles().rating.launches(), 0);
}

TEST(ServiceCommands, UnknownChangesNameTheUsage) {
  // The lines cover an unknown event, a missing argument, an unknown value for a known switch, and
  // a switch that the rating service does not take.
  for (const char* line : {"service banner explodes\n", "service\n", "service ads answers maybe\n",
                           "service rating answers off\n"}) {
    auto r = runScript(line);
    EXPECT_EQ(r.exit, 1) << line;
    // The exit code alone would not tell a rejected command from another failure, so the usage
    // text is looked for as well.
    EXPECT_NE(r.err.find("usage: service"), std::string::npos) << line << r.err;
  }
}

}  // namespace
}  // namespace er
