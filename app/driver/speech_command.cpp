// `speech on|off`: the player opens the menu, taps its speech switch if it is not already as asked, and
// closes the menu again (a menu the script left open stays open).
#include "app/driver/clip_path.h"
#include "app/driver/driver.h"

namespace er {

namespace {

constexpr const char* kMenuButton = "menubtn";
constexpr const char* kMenu = "menubg";
constexpr const char* kSwitch = "menubg.Symbol214_686.speech";
constexpr const char* kMenuClose = "menubg.sytrhuj_688";
constexpr int kOnFrame = 1;  // the switch's frame while speech is on

}  // namespace

Driver::Step Driver::speech(const Args& a) {
  const std::string& wanted = a.words[0];
  if (wanted != "on" && wanted != "off") return StepFailure{"", "", "usage: speech on|off"};
  Clip& root = session().stage().root();
  ClipLookup menu = findClip(root, kMenu);
  if (!menu.clip || !menu.clip->onStage())
    return StepFailure{"the menu (a scene on screen)", menu.clip ? "it is not on stage" : menu.missing, ""};
  const bool wasOpen = menu.clip->y == 0;
  if (!wasOpen)
    if (Step failed = pointAt(Gesture::Tap, kMenuButton, "speech " + wanted + ": open the menu"))
      return failed;
  ClipLookup toggle = findClip(root, kSwitch);
  if (!toggle.clip) return StepFailure{"the menu's speech switch", toggle.missing, ""};
  auto asWanted = [&] { return (toggle.clip->currentFrame() == kOnFrame) == (wanted == "on"); };
  if (!asWanted())
    if (Step failed = pointAt(Gesture::Tap, kSwitch, "speech " + wanted)) return failed;
  if (!asWanted())
    return StepFailure{"the speech switch " + wanted, "frame " + std::to_string(toggle.clip->currentFrame()),
                       ""};
  if (!wasOpen)
    if (Step failed = pointAt(Gesture::Tap, kMenuClose, "speech " + wanted + ": close the menu"))
      return failed;
  return std::nullopt;
}

}  // namespace er
