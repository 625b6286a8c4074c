// The house services as a player meets them in the window and the browser: a session on the file
// store, the house drawing over the stage, real pointer events through hit testing.
#include "services/house/house_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "../runtime/temp_folder.h"
#include "app/session.h"
#include "runtime/backends/file/file_store.h"
#include "runtime/backends/memory/memory_platform.h"
#include "services/build_settings.h"
#include "shell/ads.h"

namespace er {
namespace {

// One launch of the app on a data folder, the way the desktop host assembles it.
struct Launch {
  explicit Launch(const std::filesystem::path& folder, bool ads = true)
      : stores(folder), doubles(&stores), house(stores, doubles.web, doubles.network, kRatingUrl) {
    // Made in the body, once the members exist, because the session takes the platform that the
    // house builds from the doubles. The house can attach only after that, when there is a stage.
    session = std::make_unique<Session>(house.platform(doubles.platform(), ads), gameLibrary());
    house.attach(session->stage());
  }
  // The house lets go of the stage while it still exists. The session goes next, before the
  // stores, doubles and house it was built on.
  ~Launch() {
    house.detach();
    session.reset();
  }

  Stage& stage() { return session->stage(); }
  // Null both when the stage has no overlay yet and when the overlay has no child of that name, so
  // a test can ask at any time.
  Clip* over(const char* name) { return stage().hasOverlay() ? stage().overlay().child(name) : nullptr; }
  // A press and release at the centre of what the clip shows.
  void tap(Clip& clip) {
    // The tap goes to a point on the stage and not to the clip itself, so whatever lies on top
    // there takes it; the ads test relies on this when the card covers play_btn. Bounds with x 100
    // and w 60 are pressed at x 130.
    Rect r = stage().stageBounds(clip);
    ASSERT_GT(r.w, 0) << clip.name() << " shows nothing";
    stage().pointerDown(r.x + r.w / 2, r.y + r.h / 2);
    stage().pointerUp(r.x + r.w / 2, r.y + r.h / 2);
  }
  void tapOver(const char* holder, const char* button) {
    Clip* h = over(holder);
    ASSERT_NE(h, nullptr) << holder << " is not shown";
    tap(h->get(button));
  }
  void tapRoot(const char* name) { tap(session->context().child(name)); }
  // Steps of 50 ms let the label be checked often, so the stage stops soon after it reaches the
  // page. After 400 steps, 20 seconds of stage time, it gives up.
  void untilPlayPage() {
    for (int i = 0; i < 400 && stage().root().currentLabel() != "playpage"; ++i) stage().advance(50);
    ASSERT_EQ(stage().root().currentLabel(), "playpage");
  }

  // Members are built in the order they are declared, and the house is given the stores and the
  // doubles, so both must stand before it.
  FileStoreProvider stores;
  MemoryPlatform doubles;
  HouseServices house;
  std::unique_ptr<Session> session;
};

// The prompt is due at launch 3, is put off, and is due again at launch 6, where it is ended. Four
// quiet launches follow, to go past launch 9, where it would be due again if counting had gone on.
TEST(HouseRatingPrompt, ShowsOnTheThirdLaunchLaterCountsAgainNeverEndsItForGood) {
  testing::TempFolder tmp;
  // What each launch shows, and the button the player presses when the prompt is up.
  struct Step {
    bool prompt;
    const char* press;
  } steps[] = {{false, nullptr}, {false, nullptr},    {true, "later_btn"}, {false, nullptr},
               {false, nullptr}, {true, "never_btn"}, {false, nullptr},    {false, nullptr},
               {false, nullptr}, {false, nullptr}};
  int n = 0;
  for (const Step& step : steps) {
    ++n;
    // Closed at the end of each round, so the count can reach the next launch only through the
    // files in tmp.
    Launch launch(tmp.path());
    launch.stage().advance(100);
    Clip* prompt = launch.over("rating");
    ASSERT_EQ(prompt != nullptr, step.prompt) << "launch " << n;
    if (!prompt) continue;
    EXPECT_EQ(prompt->get("title").text, "Rate This App");
    EXPECT_EQ(prompt->get("message").text, "If you like this app, please rate it!");
    EXPECT_EQ(prompt->get("rate_btn").get("label").text, "Rate Now");
    EXPECT_EQ(prompt->get("later_btn").get("label").text, "Ask Me Later");
    EXPECT_EQ(prompt->get("never_btn").get("label").text, "Don't ask again");
    launch.tapOver("rating", step.press);
    EXPECT_EQ(launch.over("rating"), nullptr) << "a choice closes the prompt";
    launch.stage().advance(100);
    EXPECT_EQ(launch.doubles.trace.lines().back(),
              std::string("rating event: ") + (step.press == std::string("later_btn") ? "later" : "never") +
                  " chosen");
  }
  EXPECT_FALSE(std::filesystem::exists(tmp.path() / "morvath31kel.json")) << "never in the game's store";
}

TEST(HouseRatingPrompt, RateNowOpensTheRatingPageAndADamagedCountersFileIsKeptAside) {
  testing::TempFolder tmp;
  // Cut off in the middle of a value, so it is not valid JSON. Had its 2 launches been counted,
  // the prompt would show at launch 1 and not at launch 3.
  std::filesystem::path counters = tmp.path() / "rating_prompt.json";
  { std::ofstream(counters) << "{\"launches\": 2, \"ended\": tr"; }
  for (int n = 1; n <= 3; ++n) {
    Launch launch(tmp.path());
    launch.stage().advance(100);
    ASSERT_EQ(launch.over("rating") != nullptr, n == 3) << "counting starts again, launch " << n;
    if (n < 3) continue;
    launch.tapOver("rating", "rate_btn");
    EXPECT_EQ(launch.doubles.web.lastAddress(), kRatingUrl);
  }
  EXPECT_TRUE(std::filesystem::exists(tmp.path() / "rating_prompt.json.damaged-1"));
  Launch after(tmp.path());
  after.stage().advance(100);
  EXPECT_EQ(after.over("rating"), nullptr) << "rated: never asked again";
}

// The back key on the house's screens, one a press from the top: the card closes as its close control
// would, and the rating prompt's back is "Ask Me Later", so the prompt comes again three launches on.
TEST(HouseScreens, TheBackKeyClosesTheCardAndIsAskMeLaterOnTheRatingPrompt) {
  testing::TempFolder tmp;
  for (int n = 1; n <= 6; ++n) {
    Launch launch(tmp.path());
    launch.untilPlayPage();
    bool prompt = n == 3 || n == 6;
    ASSERT_NE(launch.over("interstitial"), nullptr);
    ASSERT_EQ(launch.over("rating") != nullptr, prompt) << "launch " << n;
    // On launches 3 and 6 the card and the prompt are both up and take a press each; on the others
    // there is only the card.
    for (int press = 0; press < (prompt ? 2 : 1); ++press) launch.doubles.lifecycle.key(kBackKey);
    EXPECT_EQ(launch.over("interstitial"), nullptr) << "launch " << n;
    EXPECT_EQ(launch.over("rating"), nullptr) << "launch " << n;
    launch.stage().advance(100);
    // The trace belongs to this launch's doubles, so launch 6 counts 1 and not 2.
    const auto& lines = launch.doubles.trace.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "rating event: later chosen"), prompt ? 1 : 0);
    launch.tapRoot("play_btn");
    EXPECT_EQ(launch.stage().root().currentLabel(), "instrcutionpage") << "nothing else was closed or tapped";
  }
}

TEST(HouseAds, TheLoadersCardCoversThePlayPageUntilClosedAndTheBannerArrivesDuringPlay) {
  testing::TempFolder tmp;
  Launch launch(tmp.path());
  launch.untilPlayPage();
  ASSERT_NE(launch.over("interstitial"), nullptr);
  launch.tapRoot("play_btn");
  EXPECT_EQ(launch.stage().root().currentLabel(), "playpage") << "the card takes the touch";
  launch.tapOver("interstitial", "close_btn");
  EXPECT_EQ(launch.over("interstitial"), nullptr);
  launch.tapRoot("play_btn");
  launch.tapRoot("next_btn");
  ASSERT_EQ(launch.stage().root().currentLabel(), "main");
  EXPECT_EQ(launch.over("banner"), nullptr) << "it arrives a moment after it is asked for";
  launch.stage().advance(1000);
  Clip* banner = launch.over("banner");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(launch.session->context().child("ftxt").text, "success");
  EXPECT_FALSE(launch.stage().hitTest(banner->x + 300, banner->y + 16) == banner)
      << "the banner takes no touch";

  // Lost: the banner stays, a renewal while offline fails and asks for the standard one, which fails too;
  // found again: a fresh banner.
  launch.doubles.network.setConnected(false);
  launch.stage().advance(3000);
  launch.doubles.network.setConnected(true);
  launch.stage().advance(1000);
  ASSERT_NE(launch.over("banner"), nullptr);
  EXPECT_EQ(launch.over("banner")->scaleX, 1.0);
}

TEST(HouseAds, ABannerAskedForWhileOfflineFailsAndWithoutAdsNothingShows) {
  testing::TempFolder tmp;
  {
    // The block closes this launch before the next one opens the same folder. As the first and
    // second launches there, neither meets the rating prompt.
    Launch launch(tmp.path());
    launch.untilPlayPage();
    launch.tapOver("interstitial", "close_btn");
    launch.doubles.network.setConnected(false);
    launch.tapRoot("play_btn");
    launch.tapRoot("next_btn");
    launch.stage().advance(5000);
    EXPECT_EQ(launch.over("banner"), nullptr);
    // A missing banner alone could mean that none was asked for, so the trace must show both the
    // request and its failure.
    const auto& trace = launch.doubles.trace.lines();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "ads event: failed to receive an ad (banner)"),
              trace.end());
    EXPECT_NE(std::find(trace.begin(), trace.end(), "ads: showAdBottomCenter"), trace.end());
  }
  Launch plain(tmp.path(), false);
  plain.untilPlayPage();
  EXPECT_EQ(plain.over("interstitial"), nullptr);
  plain.tapRoot("play_btn");
  plain.tapRoot("next_btn");
  plain.stage().advance(5000);
  EXPECT_EQ(plain.over("banner"), nullptr);
}

TEST(HouseVideo, TheDialogLeadsThroughTheVideoToTheWalkthroughPage) {
  for (bool closedEarly : {false, true}) {
    // A new folder makes each pass a first launch, with no rating prompt over the stage.
    testing::TempFolder tmp;
    Launch launch(tmp.path());
    launch.untilPlayPage();
    launch.tapOver("interstitial", "close_btn");
    launch.tapRoot("play_btn");
    launch.tapRoot("next_btn");
    launch.tapRoot("walk_btn");
    launch.tap(launch.session->context().child("watch_vid").get("vid_Btn"));
    Clip* video = launch.over("video");
    ASSERT_NE(video, nullptr);
    Clip& bar = video->get("bar");
    // After 2.5 seconds the bar is partly full, with limits wide enough that frame steps don't
    // matter. Another 3 seconds, 5.5 in all, and the video has closed by itself; the other pass
    // presses close_btn. Both ways must open the walkthrough page.
    launch.stage().advance(2500);
    EXPECT_GT(bar.scaleX, 0.3);
    EXPECT_LT(bar.scaleX, 0.7);
    EXPECT_EQ(launch.doubles.web.lastAddress(), "");
    if (closedEarly)
      launch.tapOver("video", "close_btn");
    else
      launch.stage().advance(3000);
    launch.stage().advance(100);
    EXPECT_EQ(launch.over("video"), nullptr) << "closed early: " << closedEarly;
    EXPECT_EQ(launch.doubles.web.lastAddress(), kWalkthroughUrl) << "closed early: " << closedEarly;
    EXPECT_FALSE(launch.session->context().child("watch_vid").visible);
  }
}

}  // namespace
}  // namespace er
