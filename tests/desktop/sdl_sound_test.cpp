#include "runtime/backends/desktop/sdl_sound.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace er {
namespace {

const char* const kRecipes = R"({"tick": {"voices": [{"notes": [[2000, 0.01]]}]},
                                 "tune": {"tempo": 240, "voices": [{"notes": [["A3", 1], ["C4", 1]]}]}})";

// With SDL's silent audio driver (a device that plays nowhere) and with a driver that does not exist:
// the game's calls behave the same either way, and nothing crashes.
TEST(SdlSoundTest, PlaysKnownNamesRefusesOthersWithOrWithoutADevice) {
  struct Case {
    const char* driver;
    bool audible;
  } cases[] = {{"dummy", true}, {"no-such-driver", false}};
  for (const Case& c : cases) {
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    {
      SdlSound sound(kRecipes);
      EXPECT_EQ(sound.audible(), c.audible) << c.driver;
      EXPECT_TRUE(sound.play("tick")) << c.driver;
      EXPECT_TRUE(sound.play("tune", 999)) << c.driver;
      EXPECT_TRUE(sound.play("tick")) << c.driver << ": an effect over the tune";
      EXPECT_FALSE(sound.play("Tick")) << c.driver;
      EXPECT_FALSE(sound.play("")) << c.driver;
      sound.stopAll();
      sound.stopAll();
    }
    unsetenv("SDL_AUDIODRIVER");
  }
}

TEST(SdlSoundTest, RecipesThatDoNotParseLeaveTheGameSilentNotBroken) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    SdlSound sound(std::string(R"({"tick": {"voices": [{"wave": "saw", "notes": [[2000, 0.01]]}]}})"));
    EXPECT_FALSE(sound.audible());
    EXPECT_FALSE(sound.play("tick"));
    sound.stopAll();
  }
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace er
