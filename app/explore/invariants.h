#pragma once
// What must hold of the game after every step of a run, whatever the player did: one selected icon at
// most, a sound inventory order, membership lists of their boards' view numbers, counts that match the
// pieces held, and flags that only ever go from pending to done.
#include <optional>
#include <string>

#include "runtime/clip.h"
#include "state/my_var.h"

namespace er::explore {

class InvariantWatch {
 public:
  // The first broken invariant, in words, or nothing. Remembers the flags for the next check.
  std::optional<std::string> check(const MyVar& my, Clip& root);

 private:
  // The one-way lists as the last check found them: copied only when they changed, since most steps
  // change none of them.
  struct OneWayLists {
    List HitArr, ObjArr, openArr, PuzzleArr;
  };
  std::optional<OneWayLists> last_;
};

}  // namespace er::explore
