#pragma once
// Checkpoints: the full save written while the game is played, not only when the app leaves the front,
// so that a crash, a kill or a power loss costs at most about a second of play. A desktop window or a
// browser tab that dies is never sent to the background first.
//
// Triggered at the frame boundary (Stage::frameEnd), when the record holds progress that the store does
// not: a take, a use, a placed socket item, a solved puzzle, an opened view, a scene entry. There, and
// not in the content that makes the change, because every such change passes a frame boundary and
// content code need not know saving exists; and a frame boundary is where no script is half done.
// Coalesced to one write a second of play at most. A closed input gate does not hold a write back: a
// use, a solve or a placement sets its flags before its animation closes the gate, so the outcome is
// decided and every clip's first frame rebuilds the after-state from the record (a released item lies
// ready to take, a taken one is in the strip, a view the record names opens); a record that the
// animation changes again is written at the next boundary the gap allows. The clocks alone never
// trigger a write, but every write carries them as they stand.
//
// The record is compared only at frame ends after game code ran (Stage::gameEntries moved): nothing else
// changes it, and most ticks of a game run none (a looping clip, a fade, an idle wait).
#include <cstdint>
#include <functional>

#include "state/my_var.h"

namespace er {

class Context;

class Checkpoints {
 public:
  explicit Checkpoints(Context& context) : ctx_(context) {}

  // Called once per frame tick, after every clip has entered its frame. True while progress waits to be
  // written (within the second after the last write).
  bool frameEnd();
  // A full save was just written by someone else (the background handler): the store holds this
  // progress now.
  void saved();

  static constexpr int64_t kMinimumGapMs = 1000;

  // For tests, process-wide: compare at every frame end, whatever ran (the reference the skip must
  // match), and hear the game time of every checkpoint written.
  static inline bool compareEveryFrame = false;
  static inline std::function<void(int64_t at)> onWrite;

 private:
  void write();

  Context& ctx_;
  MyVarFields written_;  // the progress the store holds, as of the last full save of this run
  int64_t lastWriteAt_ = INT64_MIN / 2;
  // The game code count at the last compare, and whether the record then held unwritten progress.
  uint64_t comparedAt_ = 0;
  bool compared_ = false;
  bool unwritten_ = false;
};

}  // namespace er
