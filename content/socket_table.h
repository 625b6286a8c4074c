#pragma once
// Item sockets: one tap target that takes several items, one per tap, each shown by its own picture. One
// behaviour (item_sockets.cpp) reads the table; its rows are written in assets/tables/sockets.json, which
// the picture generators read too, and the build writes them out as C++ (assets/gen/tables_cpp.py).
#include <array>
#include <vector>

namespace er {

enum class AtFill {
  SpliceAndStones,  // view 1 of the board leaves its list in the filling tap; the last frame stops the ring
  PlaysHolder,      // the last frame plays the clip that holds the socket from its frame 3
};

struct SocketRow {
  const char* cls;
  const char* what;        // in the player's words
  std::vector<int> items;  // in test order; the after-pictures are s1, s2, ... in the same order
  bool ordered;            // an item is taken only once the one before it is in
  int lastFrame;
  AtFill atFill;
  bool showsHint = false;
};

}  // namespace er

#include "tables/sockets.inc"
