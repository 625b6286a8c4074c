#include "runtime/backends/desktop/alsa_sound.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "runtime/sound_recipes.h"

namespace er {
namespace {

using Names = std::vector<std::string>;

const char* const kRecipes = R"({"tick": {"voices": [{"notes": [[2000, 0.01]]}]},
                                 "tune": {"tempo": 240, "voices": [{"notes": [["A3", 1], ["C4", 1]]}]}})";

// The device named for the test's span, as the environment gives it to the game.
struct DeviceNamed {
  explicit DeviceNamed(const char* name) { setenv("ER_AUDIO_DEVICE", name, 1); }
  ~DeviceNamed() { unsetenv("ER_AUDIO_DEVICE"); }
};

TEST(AlsaSoundTest, TheEnvironmentNamesTheDevice) {
  unsetenv("ER_AUDIO_DEVICE");
  unsetenv("AUDIODEV");
  EXPECT_EQ(AlsaSound::deviceName(), "default");
  setenv("AUDIODEV", "hw:1", 1);
  EXPECT_EQ(AlsaSound::deviceName(), "hw:1") << "ALSA's own variable";
  setenv("ER_AUDIO_DEVICE", "none", 1);
  EXPECT_EQ(AlsaSound::deviceName(), "none") << "the game's wins";
  unsetenv("ER_AUDIO_DEVICE");
  unsetenv("AUDIODEV");
}

// With no device asked for, and with a device that cannot open (the library there or not): the game's
// calls behave the same either way, and nothing crashes.
TEST(AlsaSoundTest, PlaysKnownNamesRefusesOthersWithOrWithoutADevice) {
  for (const char* device : {"none", "/nonexistent/sound-device"}) {
    DeviceNamed named(device);
    AlsaSound sound(kRecipes);
    EXPECT_FALSE(sound.deviceTried()) << device << ": no device opens before a sound is played";
    EXPECT_TRUE(sound.play("tick")) << device;
    EXPECT_EQ(sound.deviceTried(), std::string(device) != "none") << device;
    EXPECT_FALSE(sound.audible()) << device;
    EXPECT_TRUE(sound.play("tune", 999)) << device;
    EXPECT_TRUE(sound.play("tick")) << device << ": an effect over the tune";
    EXPECT_FALSE(sound.play("Tick")) << device;
    EXPECT_FALSE(sound.play("")) << device;
    sound.stopAll();
    EXPECT_EQ(sound.playing(), Names{}) << device;
    sound.stopAll();
  }
}

// ALSA's null device takes whatever it is given at once: the feeding thread drains an effect from the
// mixer through a real device's calls, and a looping tune keeps running until stopped.
TEST(AlsaSoundTest, TheDeviceIsFedFromTheMixer) {
  if (!dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD) && !dlopen("libasound.so.2", RTLD_LAZY))
    GTEST_SKIP() << "no ALSA library (scripts/setup installs libasound2)";
  DeviceNamed named("null");
  AlsaSound sound(kRecipes);
  EXPECT_TRUE(sound.play("tune", 999));
  EXPECT_TRUE(sound.play("tick"));
  ASSERT_TRUE(sound.audible());
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (sound.playing().size() > 1 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  EXPECT_EQ(sound.playing(), Names{"tune"}) << "the effect ended, the tune wrapped around";
  sound.stopAll();
  EXPECT_EQ(sound.playing(), Names{});
}

TEST(AlsaSoundTest, AnUnknownNameOpensNoDevice) {
  DeviceNamed named("/nonexistent/sound-device");
  AlsaSound sound(kRecipes);
  EXPECT_FALSE(sound.play("nothing"));
  EXPECT_FALSE(sound.deviceTried());
}

TEST(AlsaSoundTest, RecipesThatDoNotParseLeaveTheGameSilentNotBroken) {
  DeviceNamed named("none");
  AlsaSound sound(std::string(R"({"tick": {"voices": [{"wave": "saw", "notes": [[2000, 0.01]]}]}})"));
  EXPECT_FALSE(sound.play("tick"));
  EXPECT_FALSE(sound.audible());
  sound.stopAll();
}

// Nothing is synthesized ahead: a sound runs in the mixer from the moment it is asked for, made from its
// recipe as it plays. Without a device nothing drains the mixer, so what runs in it can be read.
TEST(AlsaSoundTest, SoundsRunFromTheirRecipesTheMomentTheyAreAskedFor) {
  DeviceNamed named("none");
  auto recipes = parseSoundRecipes(kRecipes, nullptr);
  ASSERT_TRUE(recipes);
  struct Case {
    const char* what;
    std::function<void(AlsaSound&)> asked;
    Names running;
  } cases[] = {
      {"an effect alone", [](AlsaSound& s) { EXPECT_TRUE(s.play("tick")); }, {"tick"}},
      {"a tune", [](AlsaSound& s) { EXPECT_TRUE(s.play("tune", 999)); }, {"tune"}},
      {"a tune, then an effect",
       [](AlsaSound& s) {
         s.play("tune", 999);
         s.play("tick");
       },
       {"tune", "tick"}},
      {"a tune, then stop all",
       [](AlsaSound& s) {
         s.play("tune", 999);
         s.stopAll();
       },
       {}},
      {"a tune asked twice", [](AlsaSound& s) { s.play("tune", 999), s.play("tune", 999); }, {"tune"}},
      {"an unknown name", [](AlsaSound& s) { EXPECT_FALSE(s.play("nothing", 999)); }, {}},
  };
  for (const Case& c : cases) {
    AlsaSound sound(*recipes);
    c.asked(sound);
    EXPECT_EQ(sound.playing(), c.running) << c.what;
    EXPECT_EQ(sound.samples("tune"), synthesize(recipes->at("tune"))) << c.what;
    EXPECT_EQ(sound.samples("tick"), synthesize(recipes->at("tick"))) << c.what;
  }
}

}  // namespace
}  // namespace er
