/*
 * Exercises the in-memory doubles for sound, storage, ads, network and lifecycle, so that tests
 * built on them can rely on how they behave. Calls go in through the service side, and the test
 * then reads back a log or steers the double directly, as by failing a flush or withholding
 * answers. Ad events wait in a queue until deliverPending() hands them to the handler, whereas
 * network and lifecycle handlers run without such a step. MemoryPlatform ties the doubles together
 * around a shared service log.
 */
#include <gtest/gtest.h>

#include "runtime/backends/file/file_store.h"
#include "runtime/backends/memory/memory_platform.h"
#include "tests/runtime/temp_folder.h"

namespace er {
namespace {

using Kind = SoundCall::Kind;

// In these tests "bgSound" acts as the tune and the other names as effects.
const std::vector<std::string> kAssets = {"Button", "object", "click", "bgSound"};

// Names are matched by case, so "button" is unknown although "Button" is an asset. A refused
// play() returns false and changes neither the log, the effect count nor the tune.
TEST(MemorySoundTest, UnknownAssetIsRefusedAndLeavesNoTrace) {
  MemorySound sound(kAssets);
  EXPECT_TRUE(sound.knows("Button"));
  EXPECT_FALSE(sound.knows("button"));
  EXPECT_FALSE(sound.play("nothing"));
  EXPECT_FALSE(sound.play("nothing", 999));
  EXPECT_TRUE(sound.log().empty());
  EXPECT_EQ(sound.effectCount(), 0);
  EXPECT_EQ(sound.lastEffect(), "");
  EXPECT_FALSE(sound.musicPlaying());
}

TEST(MemorySoundTest, TuneRunsUntilStopAllWhileEffectsAreCounted) {
  MemorySound sound(kAssets);
  EXPECT_TRUE(sound.play("bgSound", 999));
  EXPECT_TRUE(sound.musicPlaying());
  EXPECT_EQ(sound.effectCount(), 0) << "the tune is not an effect";
  EXPECT_EQ(sound.lastEffect(), "");

  sound.play("Button");
  sound.play("object");
  EXPECT_EQ(sound.lastEffect(), "object");
  EXPECT_EQ(sound.effectCount(), 2);
  EXPECT_TRUE(sound.musicPlaying()) << "effects leave the tune running";

  sound.stopAll();
  EXPECT_FALSE(sound.musicPlaying());
  sound.play("click");
  EXPECT_FALSE(sound.musicPlaying()) << "an effect does not restart the tune";
  // The log keeps the order of the calls. A play() without a second argument is entered with 1,
  // and stopAll() gets an entry of its own with an empty name and 0.
  EXPECT_EQ(sound.log(), (std::vector<SoundCall>{{Kind::Play, "bgSound", 999},
                                                 {Kind::Play, "Button", 1},
                                                 {Kind::Play, "object", 1},
                                                 {Kind::StopAll, "", 0},
                                                 {Kind::Play, "click", 1}}));

  // The tune has to be started again, since stopAll() ended it above and the last check would
  // otherwise fail. Whether it plays is state kept apart from the log, while the count and the
  // last effect go back with the log.
  sound.play("bgSound", 999);
  sound.clearLog();
  EXPECT_TRUE(sound.log().empty());
  EXPECT_EQ(sound.effectCount(), 0);
  EXPECT_EQ(sound.lastEffect(), "");
  EXPECT_TRUE(sound.musicPlaying()) << "forgetting the log does not silence the tune";
}

TEST(MemoryStoreTest, FlushFailureAndKillKeepOnlyWhatReachedTheDevice) {
  MemoryStoreProvider stores;
  MemoryStore& store = stores.open("save");
  // Opening the same name again yields the same object, so the reference stays usable for the rest
  // of the test.
  EXPECT_EQ(&stores.open("save"), &store);
  store.write("lastFrame", 4);
  ASSERT_TRUE(store.flush());
  // From here the two copies differ: read() gives the written 7 while the device still holds 4.
  // Only a flush that succeeds is counted, so two calls leave the count at 1.
  store.write("lastFrame", 7);
  store.setFlushFails(true);
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(store.onDevice("lastFrame"), Value(4));
  EXPECT_EQ(store.read("lastFrame"), Value(7));
  EXPECT_EQ(store.flushCount(), 1);

  // Dropping what was not flushed plays the part of a killed process: 7 falls back to 4, and the
  // score, which never reached the device, is gone.
  store.write("score", 14);
  stores.dropUnflushed();
  EXPECT_EQ(store.read("lastFrame"), Value(4));
  EXPECT_FALSE(store.has("score"));

  // clear() empties the device copy as well, with no flush, even though flushes are still set to
  // fail.
  store.clear();
  EXPECT_EQ(store.size(), 0u);
  EXPECT_TRUE(store.onDevice("lastFrame").isNone());
}

// Both stores answer size() the same way, so a test on the memory store predicts the file.
TEST(MemoryStoreTest, KeysAndSizeAgreeWithTheFileStore) {
  testing::TempFolder tmp;
  FileStoreProvider files(tmp.path());
  MemoryStoreProvider memory;
  Store& file = files.open("save");
  Store& mem = memory.open("save");
  // Writing "b" a second time keeps its first place, and an empty Value still leaves its key,
  // hence the order b, a, c.
  for (Store* s : {&file, &mem}) {
    s->write("b", List{"", 0, 1});
    s->write("a", "text");
    s->write("b", List{"", 0, 0});
    s->write("c", Value());
  }
  EXPECT_EQ(mem.keys(), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(mem.keys(), file.keys());
  ASSERT_TRUE(file.flush());
  // size() is the byte length of the saved JSON rather than a number of keys, and the memory store
  // gives it without being flushed.
  EXPECT_EQ(mem.size(), testing::readFile(tmp.path() / "save.json").size());
}

TEST(MemoryServicesTest, VideoAnswersArriveOnlyWhenDelivered) {
  ServiceLog log;
  MemoryVideoAdService video(log);
  std::vector<VideoEventKind> seen;
  std::string held;
  video.onEvent([&](const VideoEvent& e) {
    seen.push_back(e.kind);
    if (e.kind == VideoEventKind::Filled) held = e.ad;
    if (e.kind == VideoEventKind::Closed) video.request("z");  // the game asks for the next ad at once
  });
  video.configure("app", "z");

  video.request("z");
  EXPECT_TRUE(seen.empty()) << "a call returns before its answer";
  EXPECT_EQ(video.deliverPending(), 1);
  EXPECT_EQ(held, "video-1");

  video.show("video-1");
  // show() queued Opened and Closed, which makes 2. The handler's request during Closed queues
  // another answer that this delivery leaves alone; if it were taken too, a handler that asks
  // again each time could keep a delivery going without end.
  EXPECT_EQ(video.deliverPending(), 2);
  EXPECT_EQ(seen, (std::vector<VideoEventKind>{VideoEventKind::Filled, VideoEventKind::Opened,
                                               VideoEventKind::Closed}));
  EXPECT_TRUE(video.hasPending()) << "the request made by a handler waits for the next delivery";
  video.deliverPending();
  EXPECT_EQ(held, "video-2");

  // Without answers only the script makes events: a request stays open until it fills or not.
  video.setAnswers(false);
  video.request("z");
  EXPECT_FALSE(video.hasPending());
  video.noFill();
  video.deliverPending();
  EXPECT_EQ(seen.back(), VideoEventKind::NotFilled);
  EXPECT_EQ(log.calls(),
            (std::vector<std::string>{"video.configure app z", "video.request z", "video.show video-1",
                                      "video.request z", "video.request z"}));
}

TEST(MemoryServicesTest, InterstitialLoadsOneAtATimeAndIsUsedUpByShowing) {
  ServiceLog log;
  MemoryAdService ads(log);
  std::vector<AdEventKind> seen;
  ads.onEvent([&](const AdEvent& e) {
    EXPECT_TRUE(e.interstitial);
    seen.push_back(e.kind);
  });
  EXPECT_FALSE(ads.interstitialReady());
  EXPECT_TRUE(ads.loadInterstitial("unit"));
  // The ad is ready as soon as the load is accepted, before its Received event has been delivered.
  EXPECT_TRUE(ads.interstitialReady());
  ads.showInterstitial();
  EXPECT_FALSE(ads.interstitialReady());
  ads.deliverPending();
  EXPECT_EQ(seen, (std::vector<AdEventKind>{AdEventKind::Received, AdEventKind::Presented,
                                            AdEventKind::Dismissed}));

  ads.setAnswers(false);
  EXPECT_TRUE(ads.loadInterstitial("unit"));
  EXPECT_FALSE(ads.loadInterstitial("unit")) << "refused while one is in flight";
  EXPECT_FALSE(ads.interstitialReady());
  ads.interstitialFails();
  EXPECT_TRUE(ads.loadInterstitial("unit")) << "a failed load leaves nothing in flight";
  // The refused call is logged too: one load before the show, then the open one, the refused one
  // and the one after the failure.
  EXPECT_EQ(log.count("ads.loadInterstitial unit"), 4);
}

TEST(MemoryPlatformTest, DoublesShareOneLogAndTheStoreProviderIsPluggable) {
  MemoryPlatform memory;
  // The Platform holds references into the doubles, so memory must outlive p.
  Platform p = memory.platform();
  EXPECT_EQ(&p.stores, &memory.memoryStores);
  p.adService.showSmartBanner();
  EXPECT_TRUE(p.web.open("https://example.org/privacy"));
  p.rating.configure({"1", "Rate", "Like it?", "Yes", "Later", "No", {0, 3, 0}});
  EXPECT_EQ(memory.serviceLog.calls(),
            (std::vector<std::string>{"ads.showSmartBanner", "web.open https://example.org/privacy",
                                      "rating.configure 1|Rate|Like it?|Yes|Later|No|0,3,0"}));
  EXPECT_EQ(memory.web.lastAddress(), "https://example.org/privacy");
  p.sound.play("click");
  memory.clearLogs();
  EXPECT_EQ(memory.serviceLog.last(), "");
  EXPECT_EQ(memory.web.lastAddress(), "");
  EXPECT_EQ(memory.sound.effectCount(), 0);

  testing::TempFolder tmp;
  FileStoreProvider files(tmp.path());
  // A provider passed in replaces the memory stores; it is used by address, so files has to
  // outlive the platform.
  MemoryPlatform withFiles(&files);
  EXPECT_EQ(&withFiles.platform().stores, &files);
}

TEST(MemoryPlatformTest, NetworkAndLifecycleRunTheSubscribedHandlers) {
  MemoryPlatform memory;
  Platform p = memory.platform();
  ASSERT_EQ(p.network.interfaces().size(), 1u);
  EXPECT_TRUE(p.network.interfaces()[0].active);
  int changes = 0;
  p.network.onChange([&] { ++changes; });
  // Going offline runs the handler once and leaves the interface listed, only no longer active.
  memory.network.setConnected(false);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(p.network.interfaces()[0].active);

  std::vector<std::string> events;
  p.lifecycle.onDeactivate([&] { events.push_back("out"); });
  p.lifecycle.onActivate([&] { events.push_back("in"); });
  p.lifecycle.onKey([&](int k) { events.push_back("key " + std::to_string(k)); });
  memory.lifecycle.deactivate();
  EXPECT_FALSE(memory.lifecycle.inFront());
  memory.lifecycle.activate();
  memory.lifecycle.key(kBackKey);
  EXPECT_EQ(events, (std::vector<std::string>{"out", "in", "key 1"}));
  EXPECT_EQ(p.lifecycle.architecture(), "x86_64");
  p.lifecycle.keepAwake(true);
  p.lifecycle.exit();
  EXPECT_TRUE(memory.lifecycle.awake());
  EXPECT_TRUE(memory.lifecycle.exited());
}

}  // namespace
}  // namespace er
