#pragma once
// The root's run fields: clocks, score, phase flags and the fields that exist only to travel through the
// save. One instance per running app, owned by the root.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/value.h"

namespace er {

// Fields that only the save and the load touch. Play again returns all of them to these start values.
struct RootSaveOnlyFields {
  List clueArr{""};
  List backArray;
  List puzzlearry;
  List arr;
  List dummyarry;
  int32_t ksk = 0;
  int32_t objectTaken = 0;
  int32_t ans = 0;  // also the id of the inventory icon pressed last; nothing reads it
  int32_t gesec = 0;
  int32_t sub = 0;
  int32_t mm = 0;
  Value pFrame;  // never set
  Value cleartimer;
  Value sizingMc;
  Value dummymovieclip;

  bool operator==(const RootSaveOnlyFields&) const = default;
};

// The member initializers are the start values that the script of root frame 1 sets.
struct RunFields : RootSaveOnlyFields {
  bool once = false;           // the first scene entry of this run has happened
  bool gametimeStart = false;  // a game is being played; the clocks may tick
  bool gameStatus = false;     // the game has ended
  double timeCnt = 0;          // the countdown value
  int tInt = 0;                // countdown interval, 0 for none
  int gid = 0;                 // play-clock interval, 0 for none
  int32_t timerunss = 0;       // seconds counted by the play clock
  Value min;                   // the two halves of the clock text; none until the clock first shows
  Value sec;
  int32_t score = 0;
  bool gametimePause = false;  // the menu holds the clocks
  bool timedeactive = false;   // the background holds the clocks
  bool LoderComplete = false;  // the loader was frozen by a trip to the background
  bool adStatus = false;       // the advertisement break was frozen
  bool bg_mut = false;
  bool ef_mut = false;
  bool menustart = false;
  std::string Rstr;  // labels the right and the left arrow lead to
  std::string Tstr;
  List array;  // the inventory order placed at the first scene entry; after a continue the saved one
  bool hasWifi = false;
  bool hasMobile = false;

  bool operator==(const RunFields&) const = default;

  // What the script of root frame 1 sets.
  void startValues();
  // Play again: starts the run over but keeps what belongs to the app rather than the game (mute
  // switches, menu and clock holds, countdown). gametimeStart and tInt are the caller's.
  void resetvaribl();

  std::optional<Value> get(std::string_view name) const;
  bool set(std::string_view name, const Value& v);
  static std::vector<std::string_view> names();
};

}  // namespace er
