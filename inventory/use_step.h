#pragma once
// The use of a selected item at a spot, as every spot of the game makes it: the order of the steps is
// fixed (flag, icon, spend, gate closed, the spot's own effects, the fade of the after-picture, then the
// spot goes on). Close-up views, use spots, sockets and multi-spot views all run it.
#include <functional>
#include <string>

#include "runtime/clip.h"
#include "state/my_var.h"

namespace er {

class Context;
class Inventory;

inline constexpr double kUseFadeSeconds = 0.3;

struct UseStep {
  int item = 0;                                     // the item that must be selected
  std::function<bool()> accepts{};                  // a further condition of the spot; none: always
  List MyVarFields::*flags = &MyVarFields::HitArr;  // the flag list set to 0 ...
  int flag = 0;                                     // ... at this entry; 0 means the item's own entry
  bool spend = true;                   // icon to frame 1 and `coomonremo`; a multi-use item keeps both
  bool closeGate = true;               // `DisabledFunc`
  Clip* picture = nullptr;             // the after-picture faded to alpha 1; none: go on at once
  std::function<void()> beforeGate{};  // effects between the spend and the gate
  std::function<void()> afterGate{};   // effects between the gate and the fade
  std::function<void(Clip&)> then{};   // after the fade, with the holder, while the holder still exists
  std::function<std::string()>
      progress{};  // what the spot shows now, said after the item once the flag is set
};

// Runs the step for `holder` (the clip whose scripts go on afterwards). The caller has tested the
// selection and unwired its handler.
void runUse(Context& ctx, Inventory& inv, Clip& holder, const UseStep& step);

// Wires `spot` for click under `handler`: a tap with the step's item selected unwires the handler and
// runs the step; any other tap calls `refused` when given, else shakes the holder (refuseItem).
void wireUse(Context& ctx, Inventory& inv, Clip& holder, Clip& spot, const std::string& handler, UseStep step,
             std::function<void()> refused = {});

// Runs `then` with `clip` later, only while the clip still exists.
std::function<void()> whileAlive(Clip& clip, std::function<void(Clip&)> then);

}  // namespace er
